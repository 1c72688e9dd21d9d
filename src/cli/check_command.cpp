/*
 * Judges one identifier from the command line: the kind picks a function from kChecks, the trimmed
 * text goes through it, and the verdict becomes the exit code while the message goes to `out`.
 */
#include <array>
#include <string_view>

#include "cli_error.hpp"
#include "core/checks.hpp"
#include "core/text.hpp"
#include "help.hpp"
#include "other_commands.hpp"

namespace quarvesto::cli {

namespace {

struct CheckKind {
  std::string_view name;
  checks::CheckResult (*check)(std::string_view);
};

// A new kind also has to be named in the two messages of runCheck(), which are not built from this
// table.
constexpr std::array<CheckKind, 3> kChecks = {{
    {"cf", checks::checkCodiceFiscale},
    {"iban", checks::checkIban},
    {"piva", checks::checkPartitaIva},
}};

ExitCode exitCodeOf(checks::Verdict verdict) {
  switch (verdict) {
    case checks::Verdict::Valid:
      return kOk;
    case checks::Verdict::Invalid:
      return kNegative;
    case checks::Verdict::WrongLength:
      return kWrongLength;
  }
  // Reached just by a value outside the enumerators.
  return kNegative;
}

// The windows show their messages with CR LF breaks; a terminal wants LF.
std::string forTerminal(const std::string& message) {
  std::string out;
  for (char c : message)
    if (c != '\r') out += c;
  return out;
}

}  // namespace

int runCheck(Arguments& args, std::ostream& out) {
  if (args.takeFlag("--help")) return out << helpText("check", ""), kOk;
  const std::string kind = args.requireWord("il tipo di controllo (cf, iban, piva)");
  const std::string value = args.requireWord("il testo da controllare");
  // A text with blanks has to be one quoted word: "check iban IT60 X05" leaves "X05" over and ends
  // as a usage error.
  args.expectNoMore();
  for (const auto& c : kChecks) {
    if (c.name != kind) continue;
    // The check windows' fields hold the caller's text trimmed.
    const auto result = c.check(text::trim(value));
    out << forTerminal(result.message) << '\n';
    return exitCodeOf(result.verdict);
  }
  throw usageError("controllo sconosciuto: " + kind + " (cf, iban, piva)");
}

}  // namespace quarvesto::cli
