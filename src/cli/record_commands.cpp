#include "record_commands.hpp"

#include <algorithm>
#include <functional>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "add_interruptions.hpp"
#include "cli_error.hpp"
#include "core/amount.hpp"
#include "core/archive_file.hpp"
#include "core/list_titles.hpp"
#include "core/numbering_report.hpp"
#include "core/record_filter.hpp"
#include "core/record_list.hpp"
#include "core/search.hpp"
#include "core/search_criteria.hpp"
#include "core/spreadsheet_export.hpp"
#include "core/text.hpp"
#include "core/xlsx_export.hpp"
#include "core/year.hpp"
#include "export_interruptions.hpp"
#include "help.hpp"
#include "input_file.hpp"
#include "numbering_command.hpp"
#include "output_path.hpp"
#include "pdf_commands.hpp"
#include "record_import.hpp"
#include "record_json.hpp"
#include "store_warnings.hpp"
#include "terminal_text.hpp"

namespace quarvesto::cli {

namespace {

// What differs between the two archives.
struct NotesKind {
  using Record = TSchedaNota;
  static constexpr std::string_view kFamily = "notes";
  static constexpr const auto& kCriteria = kNoteCriteria;
  static constexpr bool kHasOpenNotes = true;
  static constexpr std::string_view kListTitle = kNoteListTitle;
  static constexpr std::span<std::string Record::*const> kAmountFields = Record::kAmountFields;
};

struct EmployeesKind {
  using Record = TSchedaDipendente;
  static constexpr std::string_view kFamily = "employees";
  static constexpr const auto& kCriteria = kEmployeeCriteria;
  static constexpr bool kHasOpenNotes = false;
  static constexpr std::string_view kListTitle = kEmployeeListTitle;
  // Retribuzione is free text, not an amount.
  static constexpr std::span<std::string Record::*const> kAmountFields{};
};

Year checkedYear(const std::string& word) {
  const auto year = Year::parse(word);
  if (!year) throw usageError("anno non valido: " + word + " (servono quattro cifre)");
  return *year;
}

std::size_t checkedPosition(const std::string& word) {
  const bool digits = !word.empty() && word.size() <= 9 &&
                      std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || std::stoul(word) == 0) throw usageError("numero di scheda non valido: " + word);
  return std::stoul(word);
}

template <class Record>
std::size_t countRecords(const Archive<Record>& archive) {
  return isMissing(archive.path()) ? 0 : archive.count();
}

// Prints the list of the records `filter` selects, as list lines or as a JSON
// array of the records, in the order of the list. Reading commands never
// create an archive: a missing one has no records.
template <class Record, RecordFilter<Record> Filter>
void printList(std::ostream& out, LineShape shape, bool json, const Archive<Record>& archive, const Filter& filter) {
  const bool missing = isMissing(archive.path());
  if (!json) {
    if (!missing) forEachListEntry(archive, filter, [&](ListEntry&& entry) { out << shape(entry.line) << '\n'; });
    return;
  }
  out << '[';
  std::size_t printed = 0;
  if (!missing) {
    forEachInListOrder(archive, filter, [&](std::size_t n, const Record& record) {
      out << (printed++ > 0 ? ",\n" : "\n") << recordToJson(record, n).dump(-1, ' ', false);
    });
  }
  out << (printed > 0 ? "\n]\n" : "]\n");
}

// --pdf FILE: the list goes into the list report instead of standard output.
std::optional<std::filesystem::path> takeListPdf(const ProgramFolder& folder, Arguments& args, bool json) {
  const auto file = args.takeOption("--pdf");
  if (file && json) throw usageError("--pdf e --json non vanno insieme");
  return file ? std::optional<std::filesystem::path>(outputPath(folder, *file)) : std::nullopt;
}

// The lines `print` writes go to `out`, safe for a terminal, or with --pdf
// into the list report, as the printed list shows them.
int printOrWriteList(const std::optional<std::filesystem::path>& pdf, std::string_view title, std::ostream& out,
                     const std::function<void(std::ostream&, LineShape)>& print) {
  if (!pdf) {
    print(out, terminalSafe);
    return kOk;
  }
  return writeListPdf(title, *pdf, [&](std::ostream& to) { print(to, text::onOneLine); });
}

// Names the archive a command works on: the notes take the year from the
// words left after the options, the employee register needs none.
template <class Kind>
using ArchiveSource = std::function<Archive<typename Kind::Record>(Arguments&)>;

template <class Kind>
int count(const ArchiveSource<Kind>& source, Arguments& args, std::ostream& out) {
  const auto archive = source(args);
  args.expectNoMore();
  out << countRecords(archive) << '\n';
  return kOk;
}

template <class Kind>
int show(const ArchiveSource<Kind>& source, Arguments& args, std::ostream& out) {
  const bool json = args.takeFlag("--json");
  const auto archive = source(args);
  const std::size_t position = checkedPosition(args.requireWord("il numero della scheda"));
  args.expectNoMore();
  if (position > countRecords(archive))
    throw usageError("la scheda " + std::to_string(position) + " non è in archivio");
  const auto record = archive.read(position);
  if (json) {
    out << recordToJson(record, position).dump(2, ' ', false) << '\n';
  } else {
    out << kPositionKey << ": " << position << '\n';
    for (const auto& f : Kind::Record::kFields) out << f.name << ": " << terminalSafe(record.*(f.member)) << '\n';
  }
  return kOk;
}

template <class Kind>
int list(const ProgramFolder& folder, const ArchiveSource<Kind>& source, Arguments& args, std::ostream& out) {
  const bool json = args.takeFlag("--json");
  const bool openOnly = Kind::kHasOpenNotes && args.takeFlag("--open");
  const auto pdf = takeListPdf(folder, args, json);
  const auto archive = source(args);
  args.expectNoMore();
  const auto print = [&](std::ostream& to, LineShape shape) {
    if (!openOnly) {
      printList(to, shape, json, archive, EveryRecord<typename Kind::Record>{});
    } else if constexpr (Kind::kHasOpenNotes) {
      printList(to, shape, json, archive, OpenNotes{});
    }
  };
  return printOrWriteList(pdf, openOnly ? kOpenNoteListTitle : Kind::kListTitle, out, print);
}

template <class Kind>
int search(const ProgramFolder& folder, const ArchiveSource<Kind>& source, Arguments& args, std::ostream& out) {
  Criteria criteria;
  for (const auto name : Kind::kCriteria) {
    if (auto text = args.takeOption("--" + std::string(name))) criteria.emplace_back(std::string(name), *text);
  }
  const bool json = args.takeFlag("--json");
  const auto pdf = takeListPdf(folder, args, json);
  const auto archive = source(args);
  args.expectNoMore();
  const RecordMatcher<typename Kind::Record> matcher(criteria);
  const auto print = [&](std::ostream& to, LineShape shape) { printList(to, shape, json, archive, matcher); };
  return printOrWriteList(pdf, Kind::kListTitle, out, print);
}

// pdf N --out FILE, and for the notes pdf --all --out FOLDER.
template <class Kind>
int pdf(const ProgramFolder& folder, const ArchiveSource<Kind>& source, Arguments& args, std::ostream&) {
  const auto out = args.takeOption("--out");
  const bool all = Kind::kHasOpenNotes && args.takeFlag("--all");
  const auto archive = source(args);
  const std::size_t position = all ? 0 : checkedPosition(args.requireWord("il numero della scheda"));
  args.expectNoMore();
  if (!out) throw usageError("manca --out");
  if constexpr (Kind::kHasOpenNotes) {
    if (all) return writeEveryNotePdf(archive, *out);
  }
  if (position > countRecords(archive))
    throw usageError("la scheda " + std::to_string(position) + " non è in archivio");
  return writeRecordPdf(folder, archive, position, outputPath(folder, *out));
}

// Amounts are stored as the note window leaves them ("12,50"): anything else
// is refused, or with --normalise turned into that form.
template <class Kind>
void checkAmounts(typename Kind::Record& record, std::size_t index, bool normalise) {
  for (const auto& field : Kind::Record::kFields) {
    if (std::find(Kind::kAmountFields.begin(), Kind::kAmountFields.end(), field.member) == Kind::kAmountFields.end())
      continue;
    std::string& value = record.*(field.member);
    if (value.empty() || text::trim(value).empty()) continue;
    const std::string normalised = amount::normalise(value);
    if (normalise) {
      value = normalised;
    } else if (normalised != text::trim(value)) {
      throw usageError("importo non valido: elemento " + std::to_string(index + 1) + ", campo " +
                       std::string(field.name) + ": \"" + terminalSafe(value) +
                       "\" (serve la forma 12,50; --normalise lo converte)");
    }
  }
}

// Every record is checked before the first is appended; then all of them are
// appended under one lock, or none when anything fails or interrupts the add.
// The input is read twice, a record at a time, so that its size does not
// matter.
template <class Kind>
int add(const ArchiveSource<Kind>& source, Arguments& args, std::ostream& out) {
  using Record = typename Kind::Record;
  const bool normalise = !Kind::kAmountFields.empty() && args.takeFlag("--normalise");
  const auto archive = source(args);
  const auto inputName = args.takeWord();
  args.expectNoMore();  // before standard input is read
  const AddInterruptions interruptions;
  InputFile input(inputName);
  RecordListReader<Record>([&](Record& record, std::size_t index) {
    checkAmounts<Kind>(record, index, normalise);
    for (const auto& warning : storeWarnings(record, index)) std::cerr << "quarvesto-cli: " << warning << '\n';
  }).read(input);

  auto append = archive.startAppend();
  std::size_t added = 0;
  std::size_t first = 0;
  try {
    const AddInterruptions::Watch watch(append);
    added = RecordListReader<Record>([&](Record& record, std::size_t index) {
              checkAmounts<Kind>(record, index, normalise);
              append.add(encodeRecord(record));
            }).read(input);
    AddInterruptions::holdOff();
    first = append.commit();
  } catch (...) {
    // Interruptions are held off by now. An archive that cannot be put back
    // is told instead of the failure that stopped the add.
    append.cutBack();
    throw;
  }
  for (std::size_t i = 0; i < added; ++i) out << first + i << '\n';
  out.flush();
  AddInterruptions::dropHeld();
  return kOk;
}

// export YEAR [--xlsx] [--out FILE]: Note_Spese.xls as the export window
// writes it, or with --xlsx the same columns as a workbook, Note_Spese.xlsx.
int exportNotes(const ProgramFolder& folder, const ArchiveSource<NotesKind>& source, Arguments& args, std::ostream&) {
  const auto target = args.takeOption("--out");
  const bool workbook = args.takeFlag("--xlsx");
  const auto archive = source(args);
  args.expectNoMore();
  const std::filesystem::path byDefault =
      workbook ? std::filesystem::path(folder.exportFile()).replace_extension(".xlsx") : folder.exportFile();
  const std::filesystem::path path = target ? outputPath(folder, *target) : byDefault;
  try {
    if (workbook) {
      const ExportInterruptions interruptions;
      writeWorkbook(path, archive, [&] { interruptions.checkpoint(); });
    } else {
      writeSpreadsheet(path, archive);
    }
  } catch (const ExportInterruptions::Interrupted& interrupted) {
    throw CliError(static_cast<ExitCode>(128 + interrupted.signal), "esportazione interrotta: nessun file scritto");
  } catch (const IoError& e) {
    if (e.path() != path) throw;  // the archive could not be read: its own error names it
    throw CliError(kAccess, "impossibile scrivere il file di esportazione " + path.string() + ": " + e.reason());
  }
  return kOk;
}

// numbering YEAR [--json]: repeated and missing note numbers, and the notes
// whose number is not a whole number.
int numbering(const ArchiveSource<NotesKind>& source, Arguments& args, std::ostream& out) {
  const bool json = args.takeFlag("--json");
  const auto archive = source(args);
  args.expectNoMore();
  return printNumbering(numberingReport(archive), json, out);
}

template <class Kind>
using Command = std::function<int(const ArchiveSource<Kind>&, Arguments&, std::ostream&)>;

template <class Kind>
int runFamily(const ArchiveSource<Kind>& source, std::vector<std::pair<std::string_view, Command<Kind>>> commands,
              Arguments& args, std::ostream& out) {
  const bool help = args.takeFlag("--help");
  const auto verb = args.takeWord();
  if (!verb && !help) args.missingCommand(helpText(Kind::kFamily, ""));
  if (help) {
    out << helpText(Kind::kFamily, verb.value_or(""));
    return kOk;
  }
  for (const auto& [name, command] : commands)
    if (name == *verb) return command(source, args, out);
  throw usageError("comando sconosciuto: " + std::string(Kind::kFamily) + " " + *verb);
}

template <class Kind>
std::vector<std::pair<std::string_view, Command<Kind>>> commonCommands(const ProgramFolder& folder) {
  // The commands that write files check them against the folder's own.
  using WithFolder = int (*)(const ProgramFolder&, const ArchiveSource<Kind>&, Arguments&, std::ostream&);
  const auto withFolder = [&folder](WithFolder command) -> Command<Kind> {
    return [&folder, command](const ArchiveSource<Kind>& s, Arguments& a, std::ostream& o) {
      return command(folder, s, a, o);
    };
  };
  return {{"count", count<Kind>},
          {"show", show<Kind>},
          {"list", withFolder(list<Kind>)},
          {"search", withFolder(search<Kind>)},
          {"add", add<Kind>},
          {"pdf", withFolder(pdf<Kind>)}};
}

}  // namespace

int runNotes(const ProgramFolder& folder, Arguments& args, std::ostream& out) {
  const ArchiveSource<NotesKind> source = [&](Arguments& a) {
    return NoteArchive(folder.noteArchive(checkedYear(a.requireWord("l'anno"))));
  };
  auto commands = commonCommands<NotesKind>(folder);
  commands.emplace_back("export", [&](const ArchiveSource<NotesKind>& s, Arguments& a, std::ostream& o) {
    return exportNotes(folder, s, a, o);
  });
  commands.emplace_back("numbering", numbering);
  return runFamily<NotesKind>(source, commands, args, out);
}

int runEmployees(const ProgramFolder& folder, Arguments& args, std::ostream& out) {
  const ArchiveSource<EmployeesKind> source = [&](Arguments&) { return EmployeeArchive(folder.employeeArchive()); };
  return runFamily<EmployeesKind>(source, commonCommands<EmployeesKind>(folder), args, out);
}

}  // namespace quarvesto::cli
