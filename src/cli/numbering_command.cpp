/*
 * Prints a finished numbering report, either as plain lines or as one JSON object, and turns it
 * into an exit code. Both forms walk the same repeats, gaps and odd entries in the same order, and
 * share the names given to the oddities. They differ in how they show a note's text: the lines
 * pass it through terminalSafe, while the JSON holds it as it is and leaves the escaping to the
 * library.
 */
#include "numbering_command.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli_error.hpp"
#include "record_json.hpp"
#include "terminal_text.hpp"

namespace quarvesto::cli {

namespace {

using Oddity = NumberingReport::Oddity;

// These words lead the plain lines and are also the "tipo" values of the JSON, so changing one
// changes both outputs.
constexpr std::array<std::pair<Oddity, std::string_view>, 3> kOddityNames = {{
    {Oddity::Empty, "vuoto"},
    {Oddity::NotDigits, "non intero"},
    {Oddity::TooLarge, "troppo grande"},
}};

// An oddity absent from the table gives an empty name, so a new one needs its entry there.
std::string_view nameOf(Oddity oddity) {
  for (const auto& [o, name] : kOddityNames)
    if (o == oddity) return name;
  return {};
}

std::string quoted(const std::string& text) {
  return std::string("\"").append(terminalSafe(text)).append("\"");
}

// "7 schede, numeri da 1 a 12": what was looked at, first.
std::string summary(const NumberingReport& report) {
  // The range is printed on the strength of `smallest` alone: a report that sets it must set
  // `largest` too. With no notes the line stops at "0 schede".
  std::string line = std::to_string(report.notes) + (report.notes == 1 ? " scheda" : " schede");
  if (report.smallest)
    line += ", numeri da " + std::to_string(*report.smallest) + " a " + std::to_string(*report.largest);
  else if (report.notes > 0)
    line += ", nessun numero intero";
  return line;
}

// One line for each finding, led by what it is, so that a script can pick
// them out with the first words:
//   ripetuto 3: schede 2, 7 ("003")
//   mancanti da 5 a 9
//   mancante 11
//   non intero: scheda 6 "12 bis"
//   vuoto: scheda 8
void printLines(const NumberingReport& report, std::ostream& out) {
  out << summary(report) << '\n';
  for (const auto& repeat : report.repeats) {
    const std::string plain = std::to_string(repeat.number);
    out << "ripetuto " << plain << ": schede ";
    for (std::size_t i = 0; i < repeat.uses.size(); ++i) {
      const auto& use = repeat.uses[i];
      out << (i > 0 ? ", " : "") << use.position;
      // The text is shown only where it differs from the plain number: for number 3, a use written
      // "3" at position 2 and one written "003" at 7 give: schede 2, 7 ("003").
      if (use.text != plain) out << " (" << quoted(use.text) << ')';
    }
    out << '\n';
  }
  for (const auto& gap : report.gaps) {
    // Both ends belong to the gap, so equal ends mean a single missing number.
    if (gap.first == gap.last)
      out << "mancante " << gap.first << '\n';
    else
      out << "mancanti da " << gap.first << " a " << gap.last << '\n';
  }
  for (const auto& odd : report.odd) {
    out << nameOf(odd.oddity) << ": scheda " << odd.use.position;
    if (odd.oddity != Oddity::Empty) out << ' ' << quoted(odd.use.text);
    out << '\n';
  }
}

nlohmann::ordered_json useToJson(const NumberingReport::Use& use) {
  return {{kPositionKey, use.position}, {"NumNota", use.text}};
}

nlohmann::ordered_json reportToJson(const NumberingReport& report) {
  nlohmann::ordered_json object;
  object["schede"] = report.notes;
  // The key stays, with null as its value, when no note has a whole number.
  object["minimo"] = report.smallest ? nlohmann::ordered_json(*report.smallest) : nullptr;
  object["massimo"] = report.largest ? nlohmann::ordered_json(*report.largest) : nullptr;
  object["ripetuti"] = nlohmann::ordered_json::array();
  for (const auto& repeat : report.repeats) {
    auto uses = nlohmann::ordered_json::array();
    for (const auto& use : repeat.uses) uses.push_back(useToJson(use));
    // Each inner pair starts with a string, so the library builds an object from the braces, not a
    // nested array.
    object["ripetuti"].push_back({{"numero", repeat.number}, {"schede", uses}});
  }
  object["mancanti"] = nlohmann::ordered_json::array();
  for (const auto& gap : report.gaps) object["mancanti"].push_back({{"da", gap.first}, {"a", gap.last}});
  object["non_interi"] = nlohmann::ordered_json::array();
  for (const auto& odd : report.odd) {
    auto entry = useToJson(odd.use);
    entry["tipo"] = nameOf(odd.oddity);
    object["non_interi"].push_back(entry);
  }
  return object;
}

}  // namespace

int printNumbering(const NumberingReport& report, bool json, std::ostream& out) {
  if (json)
    out << reportToJson(report).dump(2, ' ', false) << '\n';
  else
    printLines(report, out);
  // The exit code depends on the report alone, not on the form it was printed in.
  return report.clean() ? kOk : kNegative;
}

}  // namespace quarvesto::cli
