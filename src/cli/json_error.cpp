#include "json_error.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "record_import.hpp"

namespace quarvesto::cli {

namespace {

struct Phrase {
  std::string_view parser;
  std::string_view italian;
};

// What the parser met where it stopped, by the names it gives its tokens.
constexpr std::array<Phrase, 12> kFound = {{
    {"end of input", "fine dell'ingresso inattesa"},
    {"string literal", "testo inatteso"},
    {"number literal", "numero inatteso"},
    {"true literal", "valore true inatteso"},
    {"false literal", "valore false inatteso"},
    {"null literal", "valore null inatteso"},
    {"'['", "parentesi '[' inattesa"},
    {"'{'", "parentesi '{' inattesa"},
    {"']'", "parentesi ']' inattesa"},
    {"'}'", "parentesi '}' inattesa"},
    {"':'", "due punti ':' inattesi"},
    {"','", "virgola ',' inattesa"},
}};

// What it wanted there. After an element of a list or a member of an object
// it names only the closing bracket, where a comma fits too.
constexpr std::array<Phrase, 6> kExpected = {{
    {"end of input", "attesa la fine dell'ingresso"},
    {"'[', '{', or a literal", "atteso '[', '{' o un valore"},
    {"string literal", "attesa una chiave tra virgolette"},
    {"':'", "atteso ':'"},
    {"']'", "atteso ',' o ']'"},
    {"'}'", "atteso ',' o '}'"},
}};

// What it found wrong inside a token.
constexpr std::array<Phrase, 12> kInvalidToken = {{
    {"invalid string: ill-formed UTF-8 byte", "testo non valido: un byte non è UTF-8"},
    {"invalid string: missing closing quote", "testo non valido: mancano le virgolette di chiusura"},
    {"invalid string: '\\u' must be followed by 4 hex digits",
     "testo non valido: dopo \\u servono 4 cifre esadecimali"},
    {"invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF",
     "testo non valido: un carattere U+D800..U+DBFF deve essere seguito da uno U+DC00..U+DFFF"},
    {"invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF",
     "testo non valido: un carattere U+DC00..U+DFFF deve seguirne uno U+D800..U+DBFF"},
    {"invalid string: forbidden character after backslash",
     "testo non valido: carattere non ammesso dopo la barra rovesciata"},
    {"invalid number; expected digit after '-'", "numero non valido: manca una cifra dopo '-'"},
    {"invalid number; expected digit after '.'", "numero non valido: manca una cifra dopo '.'"},
    {"invalid number; expected '+', '-', or digit after exponent",
     "numero non valido: manca '+', '-' o una cifra dopo l'esponente"},
    {"invalid number; expected digit after exponent sign",
     "numero non valido: manca una cifra dopo il segno dell'esponente"},
    {"invalid literal", "valore non valido"},
    {"invalid BOM; must be 0xEF 0xBB 0xBF if given", "segno d'ordine dei byte non valido: deve essere 0xEF 0xBB 0xBF"},
}};

// "invalid string: control character U+000A (LF) must be escaped to \u000A or \n"
constexpr std::string_view kControlCharacter = "invalid string: control character ";
constexpr std::string_view kUnknown = "errore di sintassi";

template <std::size_t Count>
std::string_view italianOf(const std::array<Phrase, Count>& phrases, std::string_view parser) {
  const auto found = std::find_if(phrases.begin(), phrases.end(), [&](const Phrase& p) { return p.parser == parser; });
  return found == phrases.end() ? kUnknown : found->italian;
}

std::string invalidToken(std::string_view message) {
  if (!message.starts_with(kControlCharacter) || message.size() < kControlCharacter.size() + 6)
    return std::string(italianOf(kInvalidToken, message));
  const std::string hex(message.substr(kControlCharacter.size() + 2, 4));  // "000A" of "U+000A"
  return "testo non valido: il carattere di controllo U+" + hex + " va scritto \\u" + hex;
}

// "syntax error while parsing CONTEXT - unexpected TOKEN; expected TOKEN", or
// with the lexer's message and what it last read in place of "unexpected".
// What it last read is left out: the line and the column say where.
std::string syntaxError(std::string_view text) {
  const auto dash = text.find(" - ");
  if (dash == std::string_view::npos) return std::string(kUnknown);
  std::string_view body = text.substr(dash + 3);
  std::string_view expected;
  for (const auto& phrase : kExpected) {
    const std::string suffix = "; expected " + std::string(phrase.parser);
    if (!body.ends_with(suffix)) continue;
    body.remove_suffix(suffix.size());
    expected = phrase.italian;
    break;
  }
  constexpr std::string_view kUnexpected = "unexpected ";
  const std::string found = body.starts_with(kUnexpected)
                                ? std::string(italianOf(kFound, body.substr(kUnexpected.size())))
                                : invalidToken(body.substr(0, body.find("; last read: ")));
  return expected.empty() ? found : found + "; " + std::string(expected);
}

}  // namespace

std::string jsonErrorText(const nlohmann::detail::exception& error) {
  std::string_view text = error.what();
  // nlohmann's text starts with its own exception tag, "[json.exception...] ".
  if (const auto tag = text.find("] "); tag != std::string_view::npos) text.remove_prefix(tag + 2);
  constexpr int kSyntaxError = 101;
  constexpr int kNumberOverflow = 406;
  constexpr std::string_view kOverflow = "number overflow parsing '";
  if (error.id == kNumberOverflow && text.starts_with(kOverflow) && text.ends_with('\'')) {
    text.remove_prefix(kOverflow.size());
    text.remove_suffix(1);
    return "numero troppo grande: " + shownName(std::string(text));
  }
  return error.id == kSyntaxError ? syntaxError(text) : std::string(kUnknown);
}

std::string placeInInput(InputFile& in, std::size_t position) {
  const std::size_t stop = position > 0 ? position - 1 : 0;
  std::size_t line = 1;
  std::size_t column = 1;
  in.rewind();
  char block[1 << 16];
  for (std::size_t read = 0, n = 0; read < stop; read += n) {
    n = in.read(std::span<char>(block, std::min(sizeof block, stop - read)));
    if (n == 0) break;
    for (std::size_t i = 0; i < n; ++i) {
      if (block[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(block[i]) & 0xC0) != 0x80) {
        ++column;  // the first byte of a character
      }
    }
  }
  return "riga " + std::to_string(line) + ", colonna " + std::to_string(column);
}

}  // namespace quarvesto::cli
