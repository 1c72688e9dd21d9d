/*
 * Runs the amount command in two modes: six amounts added up after `--total`, or one amount
 * printed as normalise() leaves it. The words come off `args` first, and expectNoMore() rejects
 * leftovers before anything is judged.
 */
#include <array>

#include "cli_error.hpp"
#include "core/amount.hpp"
#include "core/text.hpp"
#include "help.hpp"
#include "other_commands.hpp"
#include "terminal_text.hpp"

namespace quarvesto::cli {

int runAmount(Arguments& args, std::ostream& out) {
  if (args.takeFlag("--help")) return out << helpText("amount", ""), kOk;
  if (args.takeFlag("--total")) {
    std::array<std::string, 6> amounts;
    for (auto& a : amounts) a = args.requireWord("uno dei sei importi (\"\" per una riga vuota)");
    args.expectNoMore();
    // Rows are checked one by one before the sum so that the error can name the row, counted from
    // 1.
    for (std::size_t row = 0; row < amounts.size(); ++row)
      if (!amount::lineValue(amounts[row]))
        throw CliError(kNegative,
                       "importo non valido nella riga " + std::to_string(row + 1) + ": " + terminalSafe(amounts[row]));
    const auto total = amount::total(amounts);
    if (!total) throw CliError(kNegative, "il totale non è un importo");
    out << *total << '\n';
    return kOk;
  }
  const std::string value = args.requireWord("l'importo");
  args.expectNoMore();
  // The text is printed even when it is not valid; only the exit code tells.
  out << amount::normalise(value) << '\n';
  // A blank field is empty, not a wrong amount.
  const bool valid = text::trim(value).empty() || amount::parse(value);
  return valid ? kOk : kNegative;
}

}  // namespace quarvesto::cli
