// The JSON import of `notes add` and `employees add`. The first byte picks the
// command ('0' notes, '1' notes --normalise, '2' employees, by its value modulo
// 3); the rest is the JSON document. Whatever the document, the archive must
// afterwards hold whole records: one per number printed, none when refused.
// What was added, listed as JSON and added to another folder, reads as the
// same records again.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "cli_error.hpp"
#include "core/io_error.hpp"
#include "core/record.hpp"
#include "fuzz_support.hpp"
#include "record_commands.hpp"

namespace {

using namespace quarvesto;

using Run = int (*)(const ProgramFolder&, cli::Arguments&, std::ostream&);

// A record as reading gives it: a text cut to its field's capacity may end
// in a blank that is stored, but not read.
template <class Record>
std::string asRead(const std::string& bytes) {
  const std::vector<char> canonical = encodeRecord(decodeRecord<Record>(bytes));
  return std::string(canonical.begin(), canonical.end());
}

struct Family {
  Run run;
  std::vector<std::string> archiveWords;  // what names the archive after the verb
  std::size_t recordSize;
  std::string (*asRead)(const std::string&);
  bool listedInFileOrder;
  std::filesystem::path (*archive)(const ProgramFolder&);
};

const Family kNotes = {
    .run = cli::runNotes,
    .archiveWords = {"2024"},
    .recordSize = TSchedaNota::kSize,
    .asRead = asRead<TSchedaNota>,
    .listedInFileOrder = true,
    .archive = [](const ProgramFolder& f) { return f.noteArchive(Year("2024")); },
};
const Family kEmployees = {
    .run = cli::runEmployees,
    .archiveWords = {},
    .recordSize = TSchedaDipendente::kSize,
    .asRead = asRead<TSchedaDipendente>,
    .listedInFileOrder = false,
    .archive = [](const ProgramFolder& f) { return f.employeeArchive(); },
};

std::vector<std::string> words(std::string verb, const std::vector<std::string>& archive,
                               const std::vector<std::string>& rest) {
  std::vector<std::string> out = {std::move(verb)};
  out.insert(out.end(), archive.begin(), archive.end());
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

struct Outcome {
  bool refused = false;
  std::string out;
};

Outcome run(const Family& family, const ProgramFolder& folder, const std::vector<std::string>& arguments) {
  cli::Arguments args(arguments);
  std::ostringstream out;
  try {
    fuzz::require(family.run(folder, args, out) == cli::kOk, "a command that returns has succeeded");
  } catch (const cli::CliError&) {
    return {true, out.str()};
  } catch (const IoError&) {
    return {true, out.str()};
  }
  return {false, out.str()};
}

std::string archiveBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> recordsAsRead(const Family& family, const std::string& bytes) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + family.recordSize <= bytes.size(); at += family.recordSize)
    records.push_back(family.asRead(bytes.substr(at, family.recordSize)));
  return records;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// `list --json` of what was added, added to a second folder, gives the same records.
void checkListedJsonAddsTheSame(const Family& family, const std::string& added) {
  const ProgramFolder& folder = fuzz::programFolder();
  const Outcome listed = run(family, folder, words("list", family.archiveWords, {"--json"}));
  fuzz::require(!listed.refused, "an archive that add wrote can be listed");
  const std::string document = (folder.root() / "listed.json").string();
  fuzz::writeFile(document, listed.out);

  const ProgramFolder copy(folder.root() / "copia");
  std::filesystem::remove_all(copy.root());
  std::filesystem::create_directory(copy.root());
  fuzz::require(!run(family, copy, words("add", family.archiveWords, {document})).refused,
                "the JSON list of an archive can be added");
  auto before = recordsAsRead(family, added);
  auto after = recordsAsRead(family, archiveBytes(family.archive(copy)));
  if (!family.listedInFileOrder) {
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
  }
  fuzz::require(after == before, "listing as JSON and adding again gives the same records");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The warnings about cut texts would flood the fuzzer's output.
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ProgramFolder& folder = fuzz::programFolder();
  const std::string document = (folder.root() / "document.json").string();
  fuzz::writeFile(document, fuzz::asText(data + 1, size - 1));
  const Family& family = data[0] % 3 == 2 ? kEmployees : kNotes;
  const std::vector<std::string> options =
      data[0] % 3 == 1 ? std::vector<std::string>{"--normalise", document} : std::vector<std::string>{document};
  const std::filesystem::path archive = family.archive(folder);
  std::filesystem::remove(archive);

  const Outcome added = run(family, folder, words("add", family.archiveWords, options));
  std::error_code missing;
  const std::uintmax_t bytes = std::filesystem::file_size(archive, missing);
  const std::size_t records = missing ? 0 : bytes / family.recordSize;
  fuzz::require(missing || bytes % family.recordSize == 0, "the archive holds whole records");
  if (added.refused) {
    fuzz::require(records == 0, "a refused document appends nothing");
    return 0;
  }
  const std::vector<std::string> printed = linesOf(added.out);
  fuzz::require(printed.size() == records, "one number printed per record appended");
  for (std::size_t i = 0; i < printed.size(); ++i)
    fuzz::require(printed[i] == std::to_string(i + 1), "the numbers printed are the new records' positions");
  checkListedJsonAddsTheSame(family, archiveBytes(archive));
  return 0;
}
