// Whole-archive reading: the input is written as the note archive of 2024 and
// as the employee register of a program folder. `verify` must read both to the
// end, count their whole records and report; `list --json` must print every
// record as JSON that reads back, whatever the bytes.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli_error.hpp"
#include "core/io_error.hpp"
#include "core/record.hpp"
#include "fuzz_support.hpp"
#include "other_commands.hpp"
#include "record_commands.hpp"

namespace {

using namespace quarvesto;

std::string countLine(const std::string& archive, std::size_t records) {
  return archive + ": " + std::to_string(records) + (records == 1 ? " scheda\n" : " schede\n");
}

// Runs one reading command; none may fail on an archive that is a plain file.
template <class Command>
std::string output(Command command, std::vector<std::string> words, int& code) {
  cli::Arguments args(std::move(words));
  std::ostringstream out;
  try {
    code = command(fuzz::programFolder(), args, out);
  } catch (const cli::CliError&) {
    fuzz::require(false, "a reading command reads any plain archive file");
  } catch (const IoError&) {
    fuzz::require(false, "a reading command reads any plain archive file");
  }
  return out.str();
}

void checkJsonList(const std::string& listed, std::size_t records) {
  const auto document = nlohmann::json::parse(listed, nullptr, false);
  fuzz::require(document.is_array() && document.size() == records, "list --json prints every record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ProgramFolder& folder = fuzz::programFolder();
  const std::string_view bytes = fuzz::asText(data, size);
  fuzz::writeFile(folder.noteArchive(Year("2024")), bytes);
  fuzz::writeFile(folder.employeeArchive(), bytes);
  const std::size_t notes = size / TSchedaNota::kSize;
  const std::size_t employees = size / TSchedaDipendente::kSize;

  int code = -1;
  const std::string report = output(cli::runVerify, {}, code);
  fuzz::require(code == cli::kOk || code == cli::kNegative, "verify answers with its findings");
  fuzz::require(report.starts_with(countLine("2024.nsd", notes)), "verify counts the notes");
  fuzz::require(report.find(countLine("Archivio_Dipendenti.pro", employees)) != std::string::npos,
                "verify counts the employee sheets");
  fuzz::require((code == cli::kOk) == report.ends_with("nessun problema trovato\n"),
                "the exit code matches the report");

  checkJsonList(output(cli::runNotes, {"list", "2024", "--json"}, code), notes);
  checkJsonList(output(cli::runEmployees, {"list", "--json"}, code), employees);
  return 0;
}
