/*
 * Checks what the check and amount commands print and return, mostly through tables of arguments,
 * exit code and expected output. Exit code 0 stands for an accepted value and 1 for a wrong one,
 * while 2 answers a call the command cannot take.
 */
#include <gtest/gtest.h>

#include "cli_runner.hpp"

namespace quarvesto::testing {
namespace {

TEST(CheckCommand, VerdictsAndExitCodes) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  };
  // A wrong length gets 3, apart from the 1 of a code that has the right length but fails its
  // check: the tax code of 15 characters gets 3, the one with another last letter 1. Small letters
  // are accepted.
  const Case cases[] = {
      {{"check", "cf", "rssmra85t10a562s"}, 0, "Il codice fiscale digitato è VALIDO.\n"},
      {{"check", "cf", "RSSMRA85T10A562T"}, 1, "Attenzione: il codice fiscale digitato è ERRATO.\n"},
      {{"check", "cf", "RSSMRA85T10A562"},
       3,
       "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.\n"},
      {{"check", "iban", "IT60X0542811101000000123456"}, 0, "L'IBAN digitato è VALIDO.\n"},
      {{"check", "iban", "IT60X0542811101000000123457"}, 1, "Attenzione: l'IBAN digitato è ERRATO!\n"},
      {{"check", "iban", "IT60 X054"}, 3, "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.\n"},
      {{"check", "piva", "00000010157"},
       0,
       "Il numero di partita IVA digitato risulta VALIDO.\n\nE' stato rilasciato dall'Ufficio IVA del Comune di "
       "Milano 1.\n"},
      {{"check", "piva", "00000010158"},
       1,
       "Attenzione: il numero di partita IVA digitato risulta ERRATO!\n\nNon è quindi possibile fornire "
       "informazioni relative all'Ufficio IVA che lo ha rilasciato.\n"},
      {{"check", "piva", "1234567890"},
       3,
       "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.\n"},
  };
  for (const auto& c : cases) {
    const auto r = runCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[2];
    EXPECT_EQ(r.out, c.out) << c.args[2];
  }
  EXPECT_EQ(runCli({"check", "isbn", "x"}).exitCode, 2);
}

TEST(AmountCommand, NormalisesAndTotals) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  };
  // A third decimal of 5 can go either way: as doubles, 1.005 lies just below the half cent and
  // 0.125 exactly on it. Decimals need a comma, so 12.50 is wrong. A total is given six rows; a
  // call with two gets 2.
  const Case cases[] = {
      {{"amount", "1,005"}, 0, "1,00\n"},
      {{"amount", "0,125"}, 0, "0,13\n"},
      {{"amount", ",5"}, 0, "0,50\n"},
      {{"amount", "12.50"}, 1, "0,00\n"},
      {{"amount", "abc"}, 1, "0,00\n"},
      {{"amount", "   "}, 0, "\n"},
      {{"amount", "--total", "10,10", "20,20", "0,30", "", "", ""}, 0, "30,60\n"},
      {{"amount", "--total", "", "", "", "", "", ""}, 0, "0,00\n"},
      {{"amount", "--total", "10,10", "12.50", "", "", "", ""}, 1, ""},
      {{"amount", "--total", "1", "2"}, 2, ""},
  };
  for (const auto& c : cases) {
    const auto r = runCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1];
    EXPECT_EQ(r.out, c.out) << c.args[1];
  }
}

// Rows count from 1 in the order given: abc is row 3, and 12.50 in row 4, wrong too, is not
// mentioned.
TEST(AmountCommand, FailingTotalNamesTheFirstWrongRow) {
  const auto r = runCli({"amount", "--total", "1,00", "", "abc", "12.50", "", ""});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "quarvesto-cli: importo non valido nella riga 3: abc\n");
}

}  // namespace
}  // namespace quarvesto::testing
