#include <algorithm>
#include <string>
#include <vector>

#include "cli_error.hpp"
#include "core/archive_file.hpp"
#include "help.hpp"
#include "other_commands.hpp"

namespace quarvesto::cli {

namespace {

// Prints what one archive holds and every problem found; returns the problems.
template <class Record>
std::size_t verifyArchive(const std::filesystem::path& path, std::ostream& out,
                          const std::function<std::size_t(std::size_t)>& extraCheck) {
  const std::string name = path.filename().string();
  const ArchiveFile file(path, Record::kSize);
  const std::size_t size = std::filesystem::file_size(path);
  const std::size_t records = size / Record::kSize;
  std::size_t problems = 0;
  out << name << ": " << records << " schede\n";
  if (size % Record::kSize != 0) {
    out << name << ": " << size % Record::kSize << " byte finali che non formano una scheda intera\n";
    ++problems;
  }
  file.forEach([&](std::size_t position, std::span<const char> bytes) {
    for (const auto& f : Record::kFields) {
      const auto length = static_cast<unsigned char>(bytes[f.offset]);
      if (length > f.capacity) {
        out << name << ": scheda " << position << ", campo " << f.name << ": lunghezza " << int(length)
            << " oltre la capacità " << f.capacity << '\n';
        ++problems;
      }
    }
    problems += extraCheck(position);
  });
  return problems;
}

}  // namespace

int runVerify(const ProgramFolder& folder, Arguments& args, std::ostream& out) {
  if (args.takeFlag("--help")) return out << helpText("verify", ""), kOk;
  args.expectNoMore();
  std::vector<std::filesystem::path> noteArchives;
  for (const auto& entry : std::filesystem::directory_iterator(folder.root()))
    if (entry.is_regular_file() && entry.path().extension() == ".nsd") noteArchives.push_back(entry.path());
  std::sort(noteArchives.begin(), noteArchives.end());

  std::size_t problems = 0;
  for (const auto& path : noteArchives)
    problems += verifyArchive<TSchedaNota>(path, out, [](std::size_t) { return std::size_t{0}; });

  const auto employees = folder.employeeArchive();
  if (std::filesystem::exists(employees)) {
    problems += verifyArchive<TSchedaDipendente>(employees, out, [&](std::size_t position) -> std::size_t {
      if (std::filesystem::exists(folder.photoFile(position))) return 0;
      out << employees.filename().string() << ": scheda " << position << " senza foto ("
          << std::filesystem::relative(folder.photoFile(position), folder.root()).string() << ")\n";
      return 1;
    });
  } else {
    out << employees.filename().string() << ": 0 schede\n";
  }
  if (problems == 0) out << "nessun problema trovato\n";
  return problems == 0 ? kOk : kNegative;
}

}  // namespace quarvesto::cli
