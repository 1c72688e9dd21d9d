#include <array>

#include "cli_error.hpp"
#include "core/amount.hpp"
#include "help.hpp"
#include "other_commands.hpp"

namespace quarvesto::cli {

int runAmount(Arguments& args, std::ostream& out) {
  if (args.takeFlag("--help")) return out << helpText("amount", ""), kOk;
  if (args.takeFlag("--total")) {
    std::array<std::string, 6> amounts;
    for (auto& a : amounts) a = args.requireWord("uno dei sei importi (\"\" per una riga vuota)");
    args.expectNoMore();
    const auto total = amount::total(amounts);
    if (!total) return kNegative;
    out << *total << '\n';
    return kOk;
  }
  const std::string value = args.requireWord("l'importo");
  args.expectNoMore();
  out << amount::normalise(value) << '\n';
  return kOk;
}

}  // namespace quarvesto::cli
