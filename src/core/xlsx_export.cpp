#include "xlsx_export.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "export_columns.hpp"
#include "file_write.hpp"
#include "io_error.hpp"
#include "text.hpp"
#include "xlsx_library.hpp"

namespace quarvesto {

namespace {

constexpr char kSheetName[] = "Riepilogo Note Spese";
// Excel's text format: what the user later types into a cell stays text too.
constexpr char kTextFormat[] = "@";
// Column widths go to the workbook in characters of the default font, about
// seven pixels each.
constexpr double kPixelsPerCharacter = 7.0;

// A folder of our own under the system's temporary folder, removed with all it
// holds: libxlsxwriter writes only to a file name, so the workbook is built
// here and then copied over the target in one step.
class PrivateFolder {
 public:
  explicit PrivateFolder(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string name = (base / "quarvesto-xlsx-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr)
      throw IoError("impossibile creare una cartella temporanea in " + base.string(), target, errno);
    path_ = name;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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
      check(lib_.writeString(sheet_, nextRow_, column, text::trim(cells[column]).c_str(), text_));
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

// Closes a file descriptor on every way out.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

void copyInto(FileReplacement& target, const std::filesystem::path& built, const std::filesystem::path& path) {
  const OpenFile file{::open(built.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) throw IoError("impossibile leggere il file preparato " + built.string(), path, errno);
  std::array<char, 1 << 16> block;
  for (;;) {
    const ssize_t n = ::read(file.fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw IoError("impossibile leggere il file preparato " + built.string(), path, errno);
    if (n == 0) return;
    target.write(std::string_view(block.data(), static_cast<std::size_t>(n)));
  }
}

using RowSink = std::function<void(const ExportRow&)>;

void writeRows(const std::filesystem::path& path, const std::function<void(const RowSink&)>& rows) {
  // The target is checked first: a file that may not be replaced costs no work.
  FileReplacement target(path);
  const PrivateFolder folder(path);
  const std::filesystem::path built = folder.path() / "Note_Spese.xlsx";
  Workbook workbook(built, folder.path(), path);
  rows([&](const ExportRow& row) { workbook.row(row); });
  workbook.close();
  copyInto(target, built, path);
  target.commit();
}

}  // namespace

void writeWorkbook(const std::filesystem::path& path, const std::vector<ExportRow>& rows) {
  writeRows(path, [&](const RowSink& sink) {
    for (const ExportRow& row : rows) sink(row);
  });
}

void writeWorkbook(const std::filesystem::path& path, const NoteArchive& archive) {
  writeRows(path, [&](const RowSink& sink) { forEachExportRow(archive, sink); });
}

}  // namespace quarvesto
