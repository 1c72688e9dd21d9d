/*
 * Tests the check-digit arithmetic of three identifiers used in Italy, at two levels. The bare
 * functions codiceFiscaleValid, ibanValid and partitaIvaValid answer yes or no for a text, and
 * ivaOffice turns a three-digit code into an office name. The check functions take the text of an
 * input field, judge its length first and its content second, and return a verdict with the
 * message to show. The tests either walk a table of cases or change one character of a valid value
 * at a time.
 */
#include "core/checks.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quarvesto::checks {
namespace {

// The next digit or letter in its own run, which has another value in both
// conversion tables of the check character and changes any digit of a number.
char otherCharacter(char c) {
  // The argument must be a digit or a capital letter. Each run wraps at its end, '9' to '0' and
  // 'Z' to 'A', because a plain step would give ':' or '[', and a rejection could then come from
  // the character itself and not from the changed sum.
  if (c >= '0' && c <= '9') return c == '9' ? '0' : static_cast<char>(c + 1);
  return c == 'Z' ? 'A' : static_cast<char>(c + 1);
}

// The first 15 characters are worth a number that depends on their position being odd or even, and
// the sum modulo 26 gives the check letter, with A as 0. For the first case the sum is 122,
// remainder 18, which is S. The '2' in position 15 is worth 5, so putting ':' there, worth 0,
// lowers the remainder to 13, which is N.
TEST(CodiceFiscale, CheckCharacter) {
  struct Case {
    std::string code;
    bool valid;
  };
  const Case cases[] = {
      {"RSSMRA85T10A562S", true},
      {"BNCGVN70A01H501H", true},
      {"RSSMRA85T10A56:N", true},  // ':' lies between '9' and 'A' and is worth 0
      {"RSSMRA85T10A562T", false},
      {"RSSMRA85T10A56[S", false},  // beyond 'Z'
      {"RSSMRA85T10A56/S", false},  // before '0'
      {"rssmra85t10a562s", false},  // lower case is outside the tables
      {"RSSMRA85T10A562", false},
      {"RSSMRA85T10A562SS", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(codiceFiscaleValid(c.code), c.valid) << c.code;
}

// Character values run from 0 to 25, so one changed value moves the sum by less than 26 and the
// remainder has to differ. At the last position the sum stays and the check letter itself changes,
// from S to T.
TEST(CodiceFiscale, EveryPositionCounts) {
  const std::string valid = "RSSMRA85T10A562S";
  for (std::size_t i = 0; i < valid.size(); ++i) {
    std::string changed = valid;
    changed[i] = otherCharacter(changed[i]);
    EXPECT_FALSE(codiceFiscaleValid(changed)) << changed;
  }
}

// The first four characters move to the end, letters count as 10 to 35, and the resulting number
// must leave 1 when divided by 97. The check digits then stand last, so IT61 in place of IT60
// leaves 2. Blanks and one "IBAN" are dropped beforehand, even from the middle, while a tab, a
// hyphen or a full stop makes the text invalid.
TEST(Iban, CheckDigits) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"IT60X0542811101000000123456", true},
      {"IT56A0300203280000400162854", true},
      {"IT45Z0123456789ABCDEFGHIJKL", true},
      {"FR7630006000011234567890189", true},
      {"GB82WEST12345698765432", true},  // the function does not look at the length
      {"it60x0542811101000000123456", true},
      {"IT60 X054 2811 1010 0000 0123 456", true},
      {"IBAN IT60X0542811101000000123456", true},
      {"IT60X05428IBAN11101000000123456", true},
      {"iban IT60X0542811101000000123456", true},
      {"IBANIBANIT60X0542811101000000123456", false},  // only the first "IBAN" goes
      {"IT60-X0542811101000000123456", false},
      {"IT60X054281110100000012345/", false},
      {"IT60X054281110100000012345\t6", false},
      {"IT60X0542811101000000123456.", false},
      {"IT60X054281110100000012345à", false},
      {"IT61X0542811101000000123456", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ibanValid(c.text), c.valid) << c.text;
}

TEST(Iban, EveryDigitCounts) {
  const std::string valid = "IT60X0542811101000000123456";
  for (std::size_t i = 0; i < valid.size(); ++i) {
    // Letters are skipped. A digit moves by 1 or by 9, times a power of ten, and the prime 97
    // divides no such difference, so the remainder cannot stay 1.
    if (valid[i] < '0' || valid[i] > '9') continue;
    std::string changed = valid;
    changed[i] = otherCharacter(changed[i]);
    EXPECT_FALSE(ibanValid(changed)) << changed;
  }
}

// Digits in even positions are doubled, less 9 when the result exceeds 9, and the total must be a
// multiple of 10. For 12345670157 the odd positions give 24 and the even ones 4 + 8 + 3 + 0 + 1 =
// 16, together 40.
TEST(PartitaIva, CheckDigit) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"12345670157", true},
      {"00000000000", true},
      {"07654320964", true},
      {"12345671205", true},
      {"12345670156", false},
      {"1234567015", false},
      {"123456701570", false},
      {"1234567015a", false},
      {"12345 70157", false},
      {"-2345670157", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(partitaIvaValid(c.text), c.valid) << c.text;
}

// Doubling with 9 taken off maps the ten digits to ten different values, so a changed digit shifts
// the total by 1 to 9 in either kind of position.
TEST(PartitaIva, EveryDigitCounts) {
  const std::string valid = "12345670157";
  for (std::size_t i = 0; i < valid.size(); ++i) {
    std::string changed = valid;
    changed[i] = otherCharacter(changed[i]);
    EXPECT_FALSE(partitaIvaValid(changed)) << changed;
  }
}

TEST(PartitaIva, OfficeTable) {
  struct Case {
    std::string code;
    std::string office;
  };
  const Case cases[] = {
      {"001", "Torino"},
      {"015", "Milano 1"},
      {"040", "Forlì"},
      {"096", "Monza (Milano 2)"},
      {"097", "Prato (Firenze 2)"},
      {"099", "Chiavari (Genova 2)"},
      {"101", "Bologna 2"},
      {"102", "Napoli 2"},
      {"103", ""},
      {"119", ""},
      {"120", "Bologna 2"},
      {"121", "Napoli 2"},
      {"122", ""},
      {"000", ""},
      {"15", ""},
      {"0015", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ivaOffice(c.code), c.office) << c.code;

  // The table above checks names; this loop checks the borders of the table over the whole range
  // of three-digit codes, so an entry added or lost by mistake shows up.
  for (int n = 0; n < 1000; ++n) {
    // Codes are matched with their leading zeros, so 7 has to become "007"; "15" and "0015" find
    // nothing.
    const std::string code = std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
    const bool inTable = (n >= 1 && n <= 102) || n == 120 || n == 121;
    EXPECT_EQ(!ivaOffice(code).empty(), inTable) << code;
  }
}

// A field is more tolerant than the bare functions about lower case, and for an IBAN about blanks
// at the ends, but a leading blank in a codice fiscale counts towards its length. Length is
// counted in characters, not bytes. An IBAN typed in groups has 33 characters and gets
// WrongLength, although ibanValid accepts it.
TEST(CheckWindows, VerdictsAndMessages) {
  const std::string wrongCf = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
  const std::string validCf = "Il codice fiscale digitato è VALIDO.";
  const std::string invalidCf = "Attenzione: il codice fiscale digitato è ERRATO.";
  const std::string wrongIban = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
  const std::string validIban = "L'IBAN digitato è VALIDO.";
  const std::string invalidIban = "Attenzione: l'IBAN digitato è ERRATO!";
  const std::string wrongIva = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
  // This is only the beginning of the message: the office name and a full stop follow. Digits 8 to
  // 10 select the office, so 12345670157 gives "015", Milano 1. A number with an unknown office
  // code is still valid, and the full stop then follows the blank directly.
  const std::string validIva =
      "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ";
  const std::string invalidIva =
      "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
      "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.";

  struct Case {
    CheckResult (*check)(std::string_view);
    std::string fieldText;
    Verdict verdict;
    std::string message;
  };
  const Case cases[] = {
      {checkCodiceFiscale, "RSSMRA85T10A562S", Verdict::Valid, validCf},
      {checkCodiceFiscale, "rssmra85t10a562s", Verdict::Valid, validCf},
      {checkCodiceFiscale, "RSSMRA85T10A562T", Verdict::Invalid, invalidCf},
      {checkCodiceFiscale, "RSSMRA85T10A56ÀS", Verdict::Invalid, invalidCf},  // 16 characters, 17 bytes
      {checkCodiceFiscale, "RSSMRA85T10A562", Verdict::WrongLength, wrongCf},
      {checkCodiceFiscale, " RSSMRA85T10A562S", Verdict::WrongLength, wrongCf},
      {checkCodiceFiscale, "", Verdict::WrongLength, wrongCf},
      {checkIban, "IT60X0542811101000000123456", Verdict::Valid, validIban},
      {checkIban, "  it60x0542811101000000123456 ", Verdict::Valid, validIban},
      {checkIban, "FR7630006000011234567890189", Verdict::Valid, validIban},
      {checkIban, "IT60X0542811101000000123457", Verdict::Invalid, invalidIban},
      {checkIban, "IT60X054281110100000012345€", Verdict::Invalid, invalidIban},  // 27 characters
      {checkIban, "IT60 X054 2811 1010 0000 0123 456", Verdict::WrongLength, wrongIban},
      {checkIban, "GB82WEST12345698765432", Verdict::WrongLength, wrongIban},
      {checkIban, "", Verdict::WrongLength, wrongIban},
      {checkPartitaIva, "12345670157", Verdict::Valid, validIva + "Milano 1."},
      {checkPartitaIva, "12345670405", Verdict::Valid, validIva + "Forlì."},
      {checkPartitaIva, "12345671205", Verdict::Valid, validIva + "Bologna 2."},
      {checkPartitaIva, "12345671213", Verdict::Valid, validIva + "Napoli 2."},
      {checkPartitaIva, "12345671023", Verdict::Valid, validIva + "Napoli 2."},
      {checkPartitaIva, "12345671031", Verdict::Valid, validIva + "."},
      {checkPartitaIva, "12345671197", Verdict::Valid, validIva + "."},
      {checkPartitaIva, "12345671221", Verdict::Valid, validIva + "."},
      {checkPartitaIva, "01234560009", Verdict::Valid, validIva + "."},
      {checkPartitaIva, "98765431105", Verdict::Valid, validIva + "."},
      {checkPartitaIva, "12345670156", Verdict::Invalid, invalidIva},
      {checkPartitaIva, "12345 70157", Verdict::Invalid, invalidIva},
      {checkPartitaIva, "1234567015", Verdict::WrongLength, wrongIva},
      {checkPartitaIva, "", Verdict::WrongLength, wrongIva},
  };
  for (const auto& c : cases) {
    const CheckResult result = c.check(c.fieldText);
    EXPECT_EQ(result.verdict, c.verdict) << c.fieldText;
    EXPECT_EQ(result.message, c.message) << c.fieldText;
  }
}

}  // namespace
}  // namespace quarvesto::checks
