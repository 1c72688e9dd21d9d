#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "cli_error.hpp"
#include "core/append_journal.hpp"
#include "core/archive_file.hpp"
#include "core/attachments.hpp"
#include "core/io_error.hpp"
#include "core/temporary_files.hpp"
#include "help.hpp"
#include "other_commands.hpp"
#include "terminal_text.hpp"

namespace quarvesto::cli {

namespace {

// What one kind of archive checks in each of its records beyond the field
// lengths; returns the problems it printed, not counting information.
using RecordCheck = std::function<std::size_t(std::size_t position, std::span<const char> bytes)>;

std::string recordCount(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " scheda" : " schede");
}

// An add that did not end (its program killed, the power cut) leaves its
// rollback journal beside the archive. Once its appender is gone the archive
// is put back to its length before that add, as its next writer would do, and
// that is a problem found; while the appender still works it is information.
// Returns the problems.
std::size_t checkInterruptedAppend(const std::filesystem::path& path, std::size_t recordSize, std::ostream& out) {
  const std::string name = path.filename().string();
  const std::string journal = journalPath(path).filename().string();
  try {
    const auto found = ArchiveFile(path, recordSize).restoreInterruptedAppend();
    if (!found) return 0;
    if (found->inProgress) {
      out << name << ": informazione: un'aggiunta è in corso (" << journal << ")\n";
      return 0;
    }
    out << name << ": un'aggiunta interrotta ha lasciato " << journal << ": l'archivio torna da "
        << recordCount(found->sizeFound / recordSize) << " a " << recordCount(found->sizeRestored / recordSize)
        << ", com'era prima di quell'aggiunta\n";
  } catch (const IoError& e) {
    out << name << ": un'aggiunta interrotta ha lasciato " << journal
        << ", ma l'archivio non si può rimettere com'era: " << e.reason() << '\n';
  }
  return 1;
}

// Prints what one archive holds and every problem found; returns the problems.
template <class Record>
std::size_t verifyArchive(const std::filesystem::path& path, std::ostream& out, const RecordCheck& extraCheck) {
  const std::string name = path.filename().string();
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) {
    out << name << ": " << systemErrorText(ec.value()) << '\n';
    return 1;
  }
  if (!std::filesystem::is_regular_file(status)) {
    out << name << ": non è un file\n";
    return 1;
  }
  std::size_t problems = checkInterruptedAppend(path, Record::kSize, out);
  const ArchiveFile file(path, Record::kSize);
  const std::size_t size = std::filesystem::file_size(path);
  out << name << ": " << recordCount(size / Record::kSize) << '\n';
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
    problems += extraCheck(position, bytes);
  });
  return problems;
}

// The employee sheets: attachment names, and links, that stay in their folder. A sheet
// without its photo has the placeholder portrait, in the windows and on paper:
// that is told as information, not counted as a problem.
RecordCheck employeeCheck(const ProgramFolder& folder, std::ostream& out) {
  const std::string name = folder.employeeArchive().filename().string();
  const auto slots = specsOf<TSchedaDipendente>(
      std::vector<std::string TSchedaDipendente::*>(kAttachmentSlots.begin(), kAttachmentSlots.end()));
  return [&folder, &out, name, slots](std::size_t position, std::span<const char> bytes) {
    std::size_t problems = 0;
    std::error_code ec;
    if (!std::filesystem::exists(folder.photoFile(position), ec))
      out << name << ": informazione: scheda " << position << " senza foto ("
          << std::filesystem::relative(folder.photoFile(position), folder.root()).string()
          << "), al suo posto il ritratto di riserva\n";
    for (const auto* slot : slots) {
      const std::string attachment = loadField(bytes.data() + slot->offset, slot->capacity);
      const AttachmentPlace place = attachment.empty() ? AttachmentPlace::Inside : attachmentPlace(folder, attachment);
      if (place == AttachmentPlace::Inside) continue;
      out << name << ": scheda " << position << ", campo " << slot->name
          << (place == AttachmentPlace::BadName ? ": nome di allegato non valido: "
                                                : ": collegamento che porta fuori da Documenti_Allegati: ")
          << terminalSafe(attachment) << '\n';
      ++problems;
    }
    return problems;
  };
}

// The temporary files killed writers left in the folders the program writes
// whole files into: information, as the next write there deletes them.
void reportLeftTemporaries(const ProgramFolder& folder, std::ostream& out) {
  for (const auto& where : {folder.root(), folder.photosFolder(), folder.attachmentsFolder()})
    for (const auto& file : leftTemporaries(where))
      out << terminalSafe(file.lexically_relative(folder.root()).string())
          << ": informazione: file temporaneo di una scrittura interrotta, si può cancellare\n";
}

}  // namespace

int runVerify(const ProgramFolder& folder, Arguments& args, std::ostream& out) {
  if (args.takeFlag("--help")) return out << helpText("verify", ""), kOk;
  args.expectNoMore();
  std::vector<std::filesystem::path> noteArchives;
  for (const auto& entry : std::filesystem::directory_iterator(folder.root()))
    if (entry.path().extension() == ".nsd") noteArchives.push_back(entry.path());
  std::sort(noteArchives.begin(), noteArchives.end());

  std::size_t problems = 0;
  for (const auto& path : noteArchives)
    problems += verifyArchive<TSchedaNota>(path, out, [](std::size_t, std::span<const char>) { return 0; });

  const auto employees = folder.employeeArchive();
  if (!isMissing(employees)) {
    problems += verifyArchive<TSchedaDipendente>(employees, out, employeeCheck(folder, out));
  } else {
    out << employees.filename().string() << ": assente\n";
  }
  reportLeftTemporaries(folder, out);
  if (problems == 0) out << "nessun problema trovato\n";
  return problems == 0 ? kOk : kNegative;
}

}  // namespace quarvesto::cli
