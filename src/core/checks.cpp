/*
 * Verifies Italian tax codes, IBANs and VAT numbers by their check digits and words the answer for
 * the user. Each check function normalises the field's text, measures it and, if the length fits,
 * passes it to the matching validity function; verdict() then pairs the outcome with its message.
 * The validity functions can also be called directly, but a codice fiscale must then already be in
 * upper case. Nothing is kept between calls, so their order does not matter.
 */
#include "checks.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "text.hpp"

namespace quarvesto::checks {

namespace {

// Values of the characters '0'..'Z' in the check character of the codice
// fiscale; the seven signs between '9' and 'A' are worth 0.
constexpr char kFirstCodeChar = '0';
constexpr char kLastCodeChar = 'Z';
// Indexed by c - '0', so it needs one entry for each of the 43 characters from '0' to 'Z', the
// signs included: 'A' sits at index 17. Dropping the unused signs would shift the letters.
constexpr std::array<int, kLastCodeChar - kFirstCodeChar + 1> kOddValues = {
    1,  0,  5,  7,  9, 13, 15, 17, 19, 21,                                         // 0-9
    0,  0,  0,  0,  0, 0,  0,                                                      // : ; < = > ? @
    1,  0,  5,  7,  9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16,  // A-U
    10, 22, 25, 24, 23};                                                           // V-Z
constexpr std::array<int, kLastCodeChar - kFirstCodeChar + 1> kEvenValues = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                                                                   // 0-9
    0, 0, 0, 0, 0, 0, 0,                                                                            // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};  // A-Z

constexpr std::size_t kCodiceFiscaleLength = 16;
// The length of an Italian IBAN. checkIban() asks for it; ibanValid() itself takes a text of any
// length.
constexpr std::size_t kIbanLength = 27;
constexpr std::size_t kPartitaIvaLength = 11;

// A plain range test, so the bytes of an accented UTF-8 letter are refused whatever the locale and
// the sign of char.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
int digitValue(char c) {
  return c - '0';
}

struct Office {
  std::string_view code;
  std::string_view name;
};

// The codes jump from 102 to 120, so an entry is found by comparing its code, not by its index.
// The leading zeros are part of the code. The array size has to grow with each entry added.
constexpr std::array<Office, 104> kOffices = {{
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forlì"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
}};

// The IBAN as one run of digits: blanks out, upper case, first "IBAN" out,
// country and check digits moved to the end, letters as 10..35.
std::string ibanDigits(std::string_view text) {
  std::string t;
  for (char c : text)
    if (c != ' ') t += c;
  t = text::upper(t);
  // Searched after the blanks are out and the letters are upper case, so "iban it..." loses its
  // prefix too.
  if (const std::size_t at = t.find("IBAN"); at != std::string::npos) t.erase(at, 4);
  // A text shorter than four characters moves as a whole; substr(4) on it would throw.
  const std::size_t head = std::min<std::size_t>(4, t.size());
  // "IT60X05..." becomes "X05...IT60", and the loop below then writes the tail IT60 as 182960.
  t = t.substr(head) + t.substr(0, head);

  std::string digits;
  for (char c : t) {
    if (c >= 'A' && c <= 'Z') {
      digits += std::to_string(c - 'A' + 10);
    } else {
      // Digits pass as they are, and so does any other sign, which pieceWiseMod97() then meets and
      // answers with 0.
      digits += c;
    }
  }
  return digits;
}

// The remainder modulo 97 taken piece by piece, no piece above nine digits.
// A piece holding anything but digits makes the remainder 0.
int pieceWiseMod97(std::string_view digits) {
  // The remainder so far goes in front of the next digits, which gives the same result as dividing
  // the whole number. For 1234567890 the first piece 123456789 leaves 39, the second piece is 390
  // and leaves 2. An empty text never enters the loop and gives 0.
  std::string carry;
  std::size_t pieceLength = 9;
  int remainder = 0;
  for (std::size_t pos = 0; pos < digits.size();) {
    const std::string_view next = digits.substr(pos, pieceLength);
    pos += next.size();
    const std::string piece = carry + std::string(next);
    std::uint32_t value = 0;
    for (char c : piece) {
      // 0 serves as the refusal because ibanValid() accepts a remainder of 1 and nothing else.
      if (!isDigit(c)) return 0;
      value = value * 10 + static_cast<std::uint32_t>(digitValue(c));
    }
    remainder = static_cast<int>(value % 97);
    carry = std::to_string(remainder);
    // The carry has one or two digits, so the next piece takes eight or seven new ones. The value
    // stays below 10^9, which fits 32 bits.
    pieceLength = 9 - carry.size();
  }
  return remainder;
}

// The caller builds both messages before the choice is made, so each must be buildable whatever
// the outcome; checkPartitaIva() therefore uses an empty office name for an invalid number.
CheckResult verdict(bool valid, std::string validMessage, std::string invalidMessage) {
  if (valid) return {Verdict::Valid, std::move(validMessage)};
  return {Verdict::Invalid, std::move(invalidMessage)};
}

}  // namespace

bool codiceFiscaleValid(std::string_view code) {
  if (code.size() != kCodiceFiscaleLength) return false;
  int sum = 0;
  for (std::size_t i = 0; i + 1 < kCodiceFiscaleLength; ++i) {
    const char c = code[i];
    // Must come before the table lookup: it keeps the index within 0 to 42. Lower-case letters lie
    // above 'Z' and are refused here.
    if (c < kFirstCodeChar || c > kLastCodeChar) return false;
    // Position i + 1 counts from 1: odd positions sit at even indices.
    const auto& values = i % 2 == 0 ? kOddValues : kEvenValues;
    sum += values[static_cast<std::size_t>(c - kFirstCodeChar)];
  }
  // Fifteen times 'A' gives 8 from the eight odd positions and 0 from the even ones, so the check
  // character is 'A' + 8, 'I'. The 16th character needs no range test, as it must equal a letter
  // from A to Z.
  return code[kCodiceFiscaleLength - 1] == static_cast<char>('A' + sum % 26);
}

bool ibanValid(std::string_view text) {
  return pieceWiseMod97(ibanDigits(text)) == 1;
}

bool partitaIvaValid(std::string_view text) {
  if (text.size() != kPartitaIvaLength) return false;
  for (char c : text)
    if (!isDigit(c)) return false;
  int sum = 0;
  for (std::size_t i = 0; i + 1 < kPartitaIvaLength; ++i) {
    const int digit = digitValue(text[i]);
    // Position i + 1 counts from 1: the even positions are doubled.
    if (i % 2 == 0) {
      sum += digit;
    } else {
      const int doubled = 2 * digit;
      // Adds the two digits of the doubled value: 7 becomes 14 and counts 5.
      sum += doubled / 10 + doubled % 10;
    }
  }
  const int r = sum % 10;
  // The digit that brings the sum up to a multiple of ten; a remainder of 0 is set apart because
  // 10 - 0 is not a digit. For 12345678903 the sum is 25 + 22 = 47, so the check digit is 3.
  const int checkDigit = r == 0 ? 0 : 10 - r;
  return digitValue(text[kPartitaIvaLength - 1]) == checkDigit;
}

// The view returned points into a string literal of the table, so it stays valid after the call.
std::string_view ivaOffice(std::string_view code) {
  for (const Office& office : kOffices)
    if (office.code == code) return office.name;
  return {};
}

// Upper-cases first, since codiceFiscaleValid() refuses lower case. The length is tested apart so
// that a text of the wrong length gets its own message instead of the one for a failed check.
CheckResult checkCodiceFiscale(std::string_view fieldText) {
  const std::string code = text::upper(fieldText);
  if (text::length(code) != kCodiceFiscaleLength)
    return {Verdict::WrongLength, "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."};
  return verdict(codiceFiscaleValid(code), "Il codice fiscale digitato è VALIDO.",
                 "Attenzione: il codice fiscale digitato è ERRATO.");
}

// Case is left to ibanDigits(). Blanks inside the text still count towards the 27, because they
// are dropped later.
CheckResult checkIban(std::string_view fieldText) {
  const std::string iban = text::trim(fieldText);
  if (text::length(iban) != kIbanLength)
    return {Verdict::WrongLength, "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."};
  return verdict(ibanValid(iban), "L'IBAN digitato è VALIDO.", "Attenzione: l'IBAN digitato è ERRATO!");
}

CheckResult checkPartitaIva(std::string_view fieldText) {
  const std::string number = text::upper(fieldText);
  if (text::length(number) != kPartitaIvaLength)
    return {Verdict::WrongLength, "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."};
  // A valid number is eleven single-byte digits, so substr(7, 3) is within range: 12345670587
  // gives 058, Roma 1.
  const bool valid = partitaIvaValid(number);
  // Digits 8 to 10 name the office; an unknown code leaves the name empty.
  const std::string office(valid ? ivaOffice(number.substr(7, 3)) : std::string_view());
  return verdict(valid,
                 "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                 "E' stato rilasciato dall'Ufficio IVA del Comune di " +
                     office + ".",
                 "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                 "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
}

}  // namespace quarvesto::checks
