/*
 * Turns records and printed lists into requests for the PDF program, whose finish() gives the exit
 * code. A single record gets a program of its own, while the notes of a whole archive go one after
 * another to the same one. A list sends its request first and then its text, which ListText cuts
 * into pieces as it is printed. A send that returns false means nothing more need be sent, but
 * finish() is still called for the result.
 */
#include "pdf_commands.hpp"

#include <unistd.h>

#include <array>
#include <streambuf>
#include <string_view>

#include "cli_error.hpp"
#include "core/page_fields.hpp"
#include "core/record_filter.hpp"
#include "pdf_program.hpp"

namespace quarvesto::cli {

namespace {

PdfRequest notePage(const TSchedaNota& note, const std::filesystem::path& out) {
  return {.page = PdfRequest::Page::Note, .out = out, .fields = pageFields(note)};
}

// What is printed into it goes to the PDF program in pieces: the text of a
// list request. Once the program has stopped reading, the rest is dropped.
class ListText : public std::streambuf {
 public:
  explicit ListText(PdfProgram& program) : program_(program) { setp(piece_.data(), piece_.data() + piece_.size()); }

  // Sends what is held and the end of the text.
  void end() {
    // sync() never sends an empty piece, because an empty one marks the end of the text.
    sync();
    if (sending_) program_.sendText({});
  }

 protected:
  // Called when the piece is full. sync() has emptied it by then, so sputc finds room and does not
  // come back here.
  int_type overflow(int_type c) override {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override {
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    if (sending_ && !held.empty()) sending_ = program_.sendText(held);
    setp(piece_.data(), piece_.data() + piece_.size());
    // Success even when the text was dropped, so the stream stays good and the printing runs to
    // its end.
    return 0;
  }

 private:
  PdfProgram& program_;
  std::array<char, 1 << 16> piece_;
  bool sending_ = true;
};

int writeOne(const PdfRequest& request) {
  PdfProgram program;
  program.send(request);
  return program.finish();
}

}  // namespace

int writeRecordPdf(const ProgramFolder&, const NoteArchive& archive, std::size_t position,
                   const std::filesystem::path& out) {
  // The record is read before the PDF program is started, so a failed read starts none.
  return writeOne(notePage(archive.read(position), out));
}

int writeEveryNotePdf(const NoteArchive& archive, const std::filesystem::path& outFolder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(outFolder, ec))
    throw CliError(kAccess, "la cartella per i PDF non esiste o non è una cartella: " + outFolder.string());
  // A missing archive has no notes to print: kOk, with no program started.
  if (isMissing(archive.path())) return kOk;
  const std::string year = archive.path().stem().string();
  const std::size_t count = archive.count();
  const bool terminal = isatty(STDERR_FILENO) == 1;
  PdfProgram program;
  bool sending = true;
  archive.forEachWhere(EveryRecord<TSchedaNota>{}, {}, [&](std::size_t n, const TSchedaNota& note) {
    // The walk through the archive goes on after a failed send, but the remaining notes are passed
    // over.
    if (!sending) return;
    const std::string name = "Nota_Spese_" + year + "_" + std::to_string(n) + ".pdf";
    PdfRequest request = notePage(note, outFolder / name);
    // With 12 notes in 2024.nsd, the third shows "3/12 Nota_Spese_2024_3.pdf".
    if (terminal) request.progress = std::to_string(n) + "/" + std::to_string(count) + " " + name;
    sending = program.send(request);
  });
  return program.finish();
}

int writeRecordPdf(const ProgramFolder& folder, const EmployeeArchive& archive, std::size_t position,
                   const std::filesystem::path& out) {
  return writeOne({.page = PdfRequest::Page::Employee,
                   .out = out,
                   .fields = pageFields(archive.read(position)),
                   .photo = folder.photoFile(position)});
}

int writeListPdf(std::string_view title, const std::filesystem::path& out,
                 const std::function<void(std::ostream&)>& print) {
  PdfProgram program;
  ListText text(program);
  // When the request cannot be sent, `print` is not called at all.
  if (program.send({.page = PdfRequest::Page::List, .out = out, .title = std::string(title)})) {
    std::ostream lines(&text);
    print(lines);
    // Destroying the stream does not flush it: without this call the last piece, and the end mark,
    // would not be sent.
    text.end();
  }
  return program.finish();
}

}  // namespace quarvesto::cli
