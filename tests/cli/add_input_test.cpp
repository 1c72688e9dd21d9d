/*
 * Runs the add commands on faulty or oversized input and checks the exit code, the Italian message
 * and the output. add() builds the command line round a temporary folder and hands the input to
 * runCli(). The two tests that go through tables of cases make a new folder for each run, so
 * records added by one case cannot show in another. A refused input is expected to give exit code
 * 2.
 */
#include <gtest/gtest.h>

#include "cli_runner.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

// The two add commands, which read their input alike.
const std::vector<std::vector<std::string>> kAddCommands = {{"notes", "add", "2024"}, {"employees", "add"}};

// The folder option comes before the command's words, and `more`, such as a file to read, after
// them.
CliResult add(const TempFolder& folder, const std::vector<std::string>& command, const std::string& input,
              const std::vector<std::string>& more = {}) {
  std::vector<std::string> args = {"--folder", folder.path().string()};
  args.insert(args.end(), command.begin(), command.end());
  args.insert(args.end(), more.begin(), more.end());
  return runCli(args, input);
}

// Every fault the JSON parser meets is told in Italian, with its line and its
// column in characters.
TEST(AddInput, ParserErrorsSayWhatAndWhereInItalian) {
  struct Case {
    std::string input;
    std::string message;
  };
  // Columns count characters from 1, up to the one at which the fault is found. In the fourth case
  // the "à" of Città is one column, though two bytes in UTF-8, so the closing quote of "x" is
  // column 27, not 28. The end of the input lies one past the last character: the second case has
  // 41, hence 42. The element is named when the fault lies inside it; a comma missing between two
  // elements gets the line and column alone.
  const Case cases[] = {
      {"", "riga 1, colonna 1: fine dell'ingresso inattesa; atteso '[', '{' o un valore"},
      {R"([{"Dipendente": "Rossi"}, {"Dipendente": )",
       "elemento 2, riga 1, colonna 42: fine dell'ingresso inattesa; atteso '[', '{' o un valore"},
      {"[\n  {\"Dipendente\": \"Città\"}\n  {}\n]", "riga 3, colonna 3: parentesi '{' inattesa; atteso ',' o ']'"},
      {R"([{"Dipendente": "Città" "x"}])", "elemento 1, riga 1, colonna 27: testo inatteso; atteso ',' o '}'"},
      {R"([{"Dipendente" "Rossi"}])", "elemento 1, riga 1, colonna 22: testo inatteso; atteso ':'"},
      {R"([{1: "x"}])", "elemento 1, riga 1, colonna 3: numero inatteso; attesa una chiave tra virgolette"},
      {R"([{},])", "riga 1, colonna 5: parentesi ']' inattesa; atteso '[', '{' o un valore"},
      {R"([{"Dipendente": "Rossi"}] x)", "riga 1, colonna 27: valore non valido; attesa la fine dell'ingresso"},
      {R"([{"Dipendente": tru}])", "elemento 1, riga 1, colonna 20: valore non valido"},
      {R"([{"Dipendente": -x}])", "elemento 1, riga 1, colonna 18: numero non valido: manca una cifra dopo '-'"},
      {R"([{"Dipendente": 1e400}])", "elemento 1, riga 1, colonna 21: numero troppo grande: 1e400"},
      {R"([{"Dipendente": "\q"}])",
       "elemento 1, riga 1, colonna 19: testo non valido: carattere non ammesso dopo la barra rovesciata"},
      {"[{\"Dipendente\": \"a\tb\"}]",
       R"(elemento 1, riga 1, colonna 19: testo non valido: il carattere di controllo U+0009 va scritto \u0009)"},
      {R"([{"Dipendente": "\ud800"}])",
       "elemento 1, riga 1, colonna 24: testo non valido: un carattere U+D800..U+DBFF deve essere seguito da uno "
       "U+DC00..U+DFFF"},
      {"[{\"Dipendente\": \"Città \xff\"}]", "elemento 1, riga 1, colonna 24: testo non valido: un byte non è UTF-8"},
      {R"([{"Dipendente": "Rossi)",
       "elemento 1, riga 1, colonna 23: testo non valido: mancano le virgolette di chiusura"},
  };
  for (const auto& command : kAddCommands) {
    for (const auto& c : cases) {
      TempFolder folder;
      const auto r = add(folder, command, c.input);
      EXPECT_EQ(r.exitCode, 2) << command.front() << ": " << c.input;
      EXPECT_EQ(r.err, "quarvesto-cli: JSON non valido: " + c.message + "\n") << command.front() << ": " << c.input;
      EXPECT_EQ(r.out, "");
    }
  }
}

// No field keeps more than 250 characters: a text up to 64 KiB is taken (and
// cut to its field), a longer one is refused, naming the element and the key,
// before the parser holds it whole.
TEST(AddInput, ATextLongerThan64KiBIsRefused) {
  const std::size_t bound = 64 * 1024;
  struct Case {
    std::string input;
    int exitCode;
    std::string err;
  };
  // A good element comes first, so the message has to name element 2.
  const std::string first = R"([{"Dipendente": "Rossi"}, )";
  // A value of 65536 characters is taken, with a warning that it was cut; one character more is
  // refused, in a value as in a key. For the key, the message gives the element but does not
  // repeat the key.
  const Case cases[] = {
      {first + R"({"Annotazioni": ")" + std::string(bound, 'a') + "\"}]", 0,
       "quarvesto-cli: avviso: elemento 2, campo Annotazioni: tagliato a 250 caratteri\n"},
      {first + R"({"Annotazioni": ")" + std::string(bound + 1, 'a') + "\"}]", 2,
       "quarvesto-cli: JSON non valido: elemento 2, il campo Annotazioni ha un testo di oltre 64 KiB (ne tiene al "
       "massimo 250 caratteri)\n"},
      {first + "{\"" + std::string(bound + 1, 'k') + "\": \"x\"}]", 2,
       "quarvesto-cli: JSON non valido: elemento 2, una chiave è un testo di oltre 64 KiB\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto r = add(folder, {"notes", "add", "2024"}, c.input);
    // A failure shows the input's size, as the input itself is over 64 KiB long.
    EXPECT_EQ(r.exitCode, c.exitCode) << c.input.size();
    EXPECT_EQ(r.err, c.err) << c.input.size();
    EXPECT_EQ(r.out, c.exitCode == 0 ? "1\n2\n" : "") << c.input.size();
  }
}

TEST(AddInput, AFolderGivenAsInputIsNamed) {
  TempFolder folder;
  const auto input = folder / "elenco";
  std::filesystem::create_directory(input);
  for (const auto& command : kAddCommands) {
    const auto r = add(folder, command, "", {input.string()});
    EXPECT_EQ(r.exitCode, 2) << command.front();
    // The message must give the path and say it is a folder, not report invalid JSON.
    EXPECT_EQ(r.err,
              "quarvesto-cli: impossibile leggere il file " + input.string() + ": è una cartella, non un file\n");
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace quarvesto::testing
