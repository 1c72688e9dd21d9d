#include "reports/pdf_file.hpp"

#include <QIODevice>
#include <QPdfWriter>
#include <exception>
#include <string>

#include "core/file_write.hpp"
#include "core/io_error.hpp"
#include "reports/render.hpp"

namespace quarvesto::reports {

namespace {

// What the PDF writer writes goes into the file being replaced, a block at a
// time. A failed write is kept and raised once the painting is over: an
// exception does not go through Qt's painting.
class ReplacementDevice : public QIODevice {
 public:
  explicit ReplacementDevice(FileReplacement& file) : file_(file) { open(QIODevice::WriteOnly); }

  // Writes what is held back, or raises the first failure.
  void finish() {
    pass();
    if (failure_) std::rethrow_exception(failure_);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failure_) return -1;
    held_.append(data, static_cast<std::size_t>(size));
    if (held_.size() >= kBlock) pass();
    return failure_ ? -1 : size;
  }

 private:
  static constexpr std::size_t kBlock = 1 << 16;

  void pass() {
    if (failure_) return;
    try {
      file_.write(held_);
    } catch (const IoError&) {
      failure_ = std::current_exception();
    }
    held_.clear();
  }

  FileReplacement& file_;
  std::string held_;
  std::exception_ptr failure_;
};

}  // namespace

void writePdf(const PreparedReport& report, const std::filesystem::path& path) {
  writePdf(
      report,
      [&](const PageSink& sink) {
        for (const PreparedPage& page : report.pages) sink(PreparedPage(page));
      },
      path);
}

void writePdf(const PreparedReport& frame, const PageSource& source, const std::filesystem::path& path) {
  FileReplacement file(path);
  ReplacementDevice document(file);
  {
    QPdfWriter writer(&document);
    writer.setTitle(frame.name);
    writer.setCreator(QStringLiteral("Quarvesto"));
    PageRenderer renderer(frame, writer);
    source([&](PreparedPage&& page) { renderer.paint(page); });
    renderer.end();
  }
  document.finish();
  file.commit();
}

}  // namespace quarvesto::reports
