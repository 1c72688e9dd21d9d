#include "xlsx_export.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "export_columns.hpp"
#include "file_write.hpp"
#include "io_error.hpp"
#include "scratch_folder.hpp"
#include "system_temporary_folder.hpp"
#include "text.hpp"
#include "unique_fd.hpp"
#include "xlsx_library.hpp"

namespace quarvesto {

namespace {

constexpr char kSheetName[] = "Riepilogo Note Spese";
// Excel's text format: what the user later types into a cell stays text too.
constexpr char kTextFormat[] = "@";
// Column widths go to the workbook in characters of the default font, about
// seven pixels each.
constexpr double kPixelsPerCharacter = 7.0;

// The workbook is built in a file without a name in the system's temporary
// folder, so that nothing of it outlives the export, not even a killed one.
// libxlsxwriter writes only to a file name: it gets the one the system keeps
// for the open file, /proc/self/fd/N. Its own scratch files are removed as
// soon as they are made, in a scratch folder of the run: one a kill caught
// between the making and the removing goes with that folder.
class BuiltFile {
 public:
  explicit BuiltFile(const std::filesystem::path& target)
      : folder_(systemTemporaryFolder()), file_(namelessFile(folder_)) {
    if (!file_.isOpen()) throw IoError("impossibile creare un file temporaneo in " + folder_.string(), target, errno);
  }

  const UniqueFd& file() const { return file_; }
  std::filesystem::path name() const { return "/proc/self/fd/" + std::to_string(file_.get()); }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  UniqueFd file_;
};

// XML cannot hold control characters: the library writes each one as Excel's
// escape "_xHHHH_" (U+0001 as "_x0001_"), but takes the text as a C string,
// which a NUL of a damaged record would end. NUL gets the same escape here.
std::string cellText(std::string_view cell) {
  constexpr std::string_view kEscapedNul = "_x0000_";
  std::string text = text::trim(cell);
  for (std::size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at + kEscapedNul.size()))
    text.replace(at, 1, kEscapedNul);
  return text;
}

// One worksheet written row by row in libxlsxwriter's constant-memory mode:
// each row goes to a temporary file as soon as the next one starts, so the
// number of notes does not matter. Without close() nothing is written.
class Workbook {
 public:
  Workbook(const std::filesystem::path& file, const std::filesystem::path& folder, const std::filesystem::path& target)
      : lib_(xlsxLibrary()), target_(target), temporaryFolder_(folder.string()), workbook_(nullptr, Free{lib_}) {
    // Creating the workbook and its sheet opens temporary files: a failure
    // there leaves the system's reason in errno.
    errno = 0;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = temporaryFolder_.data();
    workbook_.reset(lib_.workbookNew(file.c_str(), &options));
    if (workbook_ == nullptr) fail("", errno);
    sheet_ = lib_.addWorksheet(workbook_.get(), kSheetName);
    title_ = lib_.addFormat(workbook_.get());
    text_ = lib_.addFormat(workbook_.get());
    if (sheet_ == nullptr || title_ == nullptr || text_ == nullptr) fail("", errno);
    lib_.setBold(title_);
    lib_.setNumFormat(title_, kTextFormat);
    lib_.setNumFormat(text_, kTextFormat);
    for (lxw_col_t column = 0; column < kExportFileColumns.size(); ++column) {
      const ExportFileColumn& c = kExportFileColumns[column];
      check(lib_.setColumn(sheet_, column, column, c.widthPixels / kPixelsPerCharacter, text_));
      check(lib_.writeString(sheet_, 0, column, std::string(c.title).c_str(), title_));
    }
  }
  // Freeing a workbook that was not closed leaves the temporary file of its
  // rows open: closed here, so that a failed export holds no file.
  ~Workbook() {
    if (workbook_ == nullptr || sheet_ == nullptr || sheet_->optimize_tmpfile == nullptr) return;
    std::fclose(sheet_->optimize_tmpfile);
    sheet_->optimize_tmpfile = nullptr;
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  void row(const ExportRow& cells) {
    for (lxw_col_t column = 0; column < cells.size(); ++column)
      check(lib_.writeString(sheet_, nextRow_, column, cellText(cells[column]).c_str(), text_));
    ++nextRow_;
  }

  void close() {
    // libxlsxwriter does not check its writes to the temporary file of the
    // rows: without this a full disk would give a cut workbook, reported as
    // written. The stream keeps the failure.
    FILE* rows = sheet_->optimize_tmpfile;
    errno = 0;
    const bool flushed = rows == nullptr || std::fflush(rows) == 0;
    if (!flushed || (rows != nullptr && std::ferror(rows))) fail(" (file temporaneo delle righe)", errno);
    errno = 0;
    // Closed or not, the library frees the workbook.
    const lxw_error error = lib_.close(workbook_.release());
    const int systemError = errno;
    if (error != LXW_NO_ERROR) fail(libraryText(error), systemError);
  }

 private:
  void check(lxw_error error) const {
    if (error != LXW_NO_ERROR) fail(libraryText(error), 0);
  }

  // The system's reason, where the library's failure left one, says more
  // than the library's own text.
  [[noreturn]] void fail(const std::string& detail, int systemError) const {
    throw IoError("impossibile comporre il file per Excel" + detail, target_, systemError);
  }
  std::string libraryText(lxw_error error) const { return std::string(" (") + lib_.errorText(error) + ")"; }

  const XlsxLibrary& lib_;
  std::filesystem::path target_;
  std::string temporaryFolder_;
  struct Free {
    const XlsxLibrary& lib;
    void operator()(lxw_workbook* workbook) const { lib.free(workbook); }
  };
  std::unique_ptr<lxw_workbook, Free> workbook_;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format* title_ = nullptr;
  lxw_format* text_ = nullptr;
  lxw_row_t nextRow_ = 1;
};

void copyInto(FileReplacement& target, const BuiltFile& built, const std::filesystem::path& path) {
  std::array<char, 1 << 16> block;
  for (std::size_t offset = 0;;) {
    const ReadResult read = built.file().readFully(block, offset);
    if (read.error != 0)
      throw IoError("impossibile leggere il file preparato in " + built.folder().string(), path, read.error);
    if (read.bytes == 0) return;
    target.write(std::string_view(block.data(), read.bytes));
    offset += read.bytes;
  }
}

// One sheet holds the title row and at most this many notes: refused before
// anything is written.
void checkRowCount(std::size_t rows, const std::filesystem::path& path) {
  if (rows >= kWorksheetRows)
    throw IoError("le note sono " + std::to_string(rows) + ", ma " + std::string(kWorksheetRowsText), path);
}

using RowSink = std::function<void(const ExportRow&)>;

void writeRows(const std::filesystem::path& path, const std::function<void(const RowSink&)>& rows,
               const std::function<void()>& checkpoint) {
  // The target is checked first: a file that may not be replaced costs no work.
  FileReplacement target(path);
  const BuiltFile built(path);
  const ScratchFolder scratch("quarvesto-xlsx-", path);
  Workbook workbook(built.name(), scratch.path(), path);
  rows([&](const ExportRow& row) {
    checkpoint();
    workbook.row(row);
  });
  workbook.close();
  copyInto(target, built, path);
  checkpoint();
  target.commit();
}

}  // namespace

void writeWorkbook(const std::filesystem::path& path, const std::vector<ExportRow>& rows) {
  checkRowCount(rows.size(), path);
  writeRows(
      path,
      [&](const RowSink& sink) {
        for (const ExportRow& row : rows) sink(row);
      },
      [] {});
}

void writeWorkbook(const std::filesystem::path& path, const NoteArchive& archive,
                   const std::function<void()>& checkpoint) {
  checkRowCount(isMissing(archive.path()) ? 0 : archive.count(), path);
  writeRows(
      path, [&](const RowSink& sink) { forEachExportRow(archive, sink); }, checkpoint);
}

}  // namespace quarvesto
