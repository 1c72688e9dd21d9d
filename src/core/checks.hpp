#pragma once

#include <string>
#include <string_view>

// The three identifier checks and the verdicts the check windows show.
namespace quarvesto::checks {

// A 16-character text, already upper case: the 16th character is the check
// character of the first 15. A character outside 0..Z makes it invalid.
bool codiceFiscaleValid(std::string_view code);
// ISO 13616 check digits: blanks removed, upper case, first "IBAN" removed,
// first four moved to the end, letters to two digits, piecewise mod 97 == 1.
bool ibanValid(std::string_view text);
// 11 decimal digits with the check digit of the Luhn rule.
bool partitaIvaValid(std::string_view text);
// The name of the VAT office of a three-digit code, "" when not in the table.
std::string_view ivaOffice(std::string_view code);

enum class Verdict { Valid, Invalid, WrongLength };

struct CheckResult {
  Verdict verdict;
  std::string message;  // the window's message, line breaks included
};

// What "Controlla" of each check window answers for the field's text.
CheckResult checkCodiceFiscale(std::string_view fieldText);
CheckResult checkIban(std::string_view fieldText);
CheckResult checkPartitaIva(std::string_view fieldText);

}  // namespace quarvesto::checks
