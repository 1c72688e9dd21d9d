// The three identifier checks. Besides any text as typed, the input is turned
// into the body of each identifier, and of all possible check characters
// exactly one must make it valid.
#include <array>
#include <string>

#include "core/checks.hpp"
#include "core/text.hpp"
#include "fuzz_support.hpp"

namespace {

using namespace quarvesto;
using checks::Verdict;

// Maps each input byte onto `alphabet`, for at most `count` characters.
std::string mapped(std::string_view input, std::string_view alphabet, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < input.size() && out.size() < count; ++i)
    out += alphabet[static_cast<unsigned char>(input[i]) % alphabet.size()];
  return out;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Every character a codice fiscale may hold, the signs between '9' and 'A' included.
constexpr std::string_view kCodeCharacters = "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kIbanCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

template <class Valid>
int validCount(const std::string& before, std::string_view candidates, const std::string& after, Valid valid) {
  int n = 0;
  for (char c : candidates) n += valid(before + c + after) ? 1 : 0;
  return n;
}

void checkVerdicts(std::string_view input) {
  const auto cf = checks::checkCodiceFiscale(input);
  fuzz::require((cf.verdict == Verdict::WrongLength) == (text::length(input) != 16), "codice fiscale length");
  if (cf.verdict != Verdict::WrongLength)
    fuzz::require((cf.verdict == Verdict::Valid) == checks::codiceFiscaleValid(text::upper(input)),
                  "codice fiscale verdict");

  const auto iban = checks::checkIban(input);
  fuzz::require((iban.verdict == Verdict::WrongLength) == (text::length(text::trim(input)) != 27), "IBAN length");
  if (iban.verdict != Verdict::WrongLength)
    fuzz::require((iban.verdict == Verdict::Valid) == checks::ibanValid(text::trim(input)), "IBAN verdict");

  const auto piva = checks::checkPartitaIva(input);
  fuzz::require((piva.verdict == Verdict::WrongLength) == (text::length(input) != 11), "partita IVA length");
  if (piva.verdict != Verdict::WrongLength)
    fuzz::require((piva.verdict == Verdict::Valid) == checks::partitaIvaValid(input), "partita IVA verdict");
}

void checkOneCheckCharacter(std::string_view input) {
  const std::string cf = mapped(input, kCodeCharacters, 15);
  if (cf.size() == 15)
    fuzz::require(validCount(cf, kLetters, "", checks::codiceFiscaleValid) == 1, "one check letter per codice fiscale");

  const std::string piva = mapped(input, kDigits, 10);
  if (piva.size() == 10)
    fuzz::require(validCount(piva, kDigits, "", checks::partitaIvaValid) == 1, "one check digit per partita IVA");

  // Country, check digits, account: of 97 check numbers in a row exactly one
  // leaves the remainder 1, with or without the "IBAN" the window allows before it.
  const std::string country = mapped(input, kLetters, 2);
  const std::string account = mapped(input.substr(country.size()), kIbanCharacters, 30);
  if (country.size() < 2 || account.empty() || account.find("IBAN") != std::string::npos) return;
  constexpr std::array<std::string_view, 3> kPrefixes = {"", "IBAN ", "iban"};
  const std::string prefix(kPrefixes[input.size() % kPrefixes.size()]);
  int valid = 0;
  for (int check = 2; check <= 98; ++check) {
    const std::string digits = {static_cast<char>('0' + check / 10), static_cast<char>('0' + check % 10)};
    valid += checks::ibanValid(prefix + country + digits + account) ? 1 : 0;
  }
  fuzz::require(valid == 1, "one pair of check digits per IBAN");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::asText(data, size);
  checkVerdicts(input);
  checkOneCheckCharacter(input);
  return 0;
}
