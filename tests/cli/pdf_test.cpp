/*
 * Runs the command line program on a temporary archive folder, lets it write PDFs into a second
 * temporary folder, and reads them back with poppler's pdftotext, pdfinfo and pdfimages. The
 * PdfCommands fixture holds both folders and the helpers that run a command or fill the archive. A
 * test usually adds records first, then asks for a PDF, then compares its words, title, page count
 * or pictures with what was stored. Words are mostly compared after runs of blanks are collapsed,
 * because the layout of the page decides how many there are. The last test turns to commands that
 * must fail and to what they leave on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <regex>
#include <sstream>

#include "cli_runner.hpp"
#include "core/archive_file.hpp"
#include "support/phone_photo.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

// The standard output of a poppler tool run on one file.
std::string popplerOutput(const std::string& tool, const std::filesystem::path& file) {
  // The path is quoted so that blanks in it reach the tool as one argument. pdftotext needs "-" to
  // write to standard output instead of a file beside the PDF; testing the prefix lets the tool
  // string carry options such as -layout.
  const std::string command = tool + " '" + file.string() + "' " + (tool.starts_with("pdftotext") ? "-" : "");
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buffer[4096];
  // Appending by the count read keeps the form feeds and other bytes as they come; a count of 0 is
  // the end of the output.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string pdfText(const std::filesystem::path& file) {
  return popplerOutput("pdftotext -layout", file);
}

// A field of pdfinfo ("Title", "Pages").
std::string pdfInfo(const std::filesystem::path& file, const std::string& field) {
  // The output needs a name of its own: the match found below holds iterators into it, and group 2
  // is copied into the result only on return.
  const std::string info = popplerOutput("pdfinfo", file);
  std::smatch found;
  // The field must start a line, so its name inside another value does not count. Group 1 is that
  // line start and group 2 the value: "Pages:   1" gives "1", and a field that is absent gives an
  // empty string.
  if (!std::regex_search(info, found, std::regex("(^|\n)" + field + ":\\s*([^\n]*)"))) return {};
  return found[2];
}

// Runs of blanks as one blank: the PDF keeps the words, not every blank between them.
std::string collapsed(const std::string& text) {
  // Line breaks and form feeds are blanks too, so a phrase that the layout splits over two lines
  // can still be found as one.
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  // Local time, day first: ten characters and the closing null fit in the 16 of the buffer.
  std::strftime(text, sizeof text, "%d/%m/%Y", std::localtime(&now));
  return text;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
  // A directory iterator promises no order, so the names are sorted before they are compared with
  // a fixed list. A subfolder appears as one name and its contents are not listed.
  std::sort(files.begin(), files.end());
  return files;
}

// Notes 1..count, numbered from 1; the even ones are closed.
std::string notesJson(int count) {
  std::string json = "[";
  for (int n = 1; n <= count; ++n) {
    // An odd note gets an empty DataRie, which is what leaves it open. Scopo cycles through
    // "Visita 0" to "Visita 6" by n % 7, so a search for one of them finds about a seventh of the
    // notes. A count of 0 gives the empty array "[]".
    json += (n > 1 ? ",\n" : "") + std::string(R"({"NumNota": ")") + std::to_string(n) +
            R"(", "Data": "10/03/2024", "Dipendente": "Dipendente )" + std::to_string(n) + R"(", "Scopo": "Visita )" +
            std::to_string(n % 7) + R"(", "DataRie": ")" + (n % 2 == 0 ? "12/03/2024" : "") + "\"}";
  }
  return json + "]";
}

// GoogleTest builds a new fixture object for each test, so no record or PDF passes from one test
// to the next.
class PdfCommands : public ::testing::Test {
 protected:
  CliResult cli(std::vector<std::string> args, const std::string& input = "") {
    // The option goes in front of the command; args is a copy, so the caller's list stays as it
    // was and can be run again with more options.
    args.insert(args.begin(), {"--folder", folder.path().string()});
    return runCli(args, input);
  }
  // Stores records through the program itself, with "-" closing the command and the JSON passed as
  // input. A failed assertion here leaves only this helper, not the test that called it, so later
  // failures in the same test may stem from this one.
  void add(const std::vector<std::string>& command, const std::string& json) {
    auto words = command;
    words.push_back("-");
    const auto r = cli(words, json);
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  TempFolder folder;
  // Kept apart from the archive, so that listing this folder shows nothing but what a test or the
  // program put there.
  TempFolder out;
};

TEST_F(PdfCommands, NotePageHoldsTheRecordAsTheNoteWindowPrintsIt) {
  add({"notes", "add", "2024"}, R"([{"NumNota": "3"},
    {"NumNota": "7", "Data": "10/03/2024", "Ufficio": "Sede di Torino", "Dipendente": "Rossi Mario",
     "TelCel": "333 1234567", "CodFisc": "RSSMRA80A01L219X", "Iban": "IT60X0542811101000000123456",
     "Documenti01": "Biglietto treno", "Importo01": "12,50", "Causale04": "Parcheggio", "Importo04": "3,00",
     "ImportoTot": "15,50", "TotAllegati": "2", "Scopo": "Fiera [campionaria]", "Destinazione": "Milano",
     "DataPar": "11/03/2024", "DataRie": "15/03/2024", "Annotazioni": "Nessuna"}])");
  // The "2" is the position in the archive, not the note's number: the second record carries
  // NumNota 7, and that is the number expected in the title and the heading.
  const auto r = cli({"notes", "pdf", "2024", "2", "--out", (out / "nota.pdf").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_EQ(pdfInfo(out / "nota.pdf", "Pages"), "1");
  EXPECT_EQ(pdfInfo(out / "nota.pdf", "Title"), "Nota Spese N. 7");
  const std::string text = collapsed(pdfText(out / "nota.pdf"));
  // Rows 1 and 4 of the expenses are filled and rows 2 and 3 left empty, so a row's text and
  // amount must stay together across a gap. The brackets in Scopo must come out as typed.
  for (const std::string expected :
       {"NOTA SPESE N. 7", "DATA EMISSIONE", "10/03/2024", "Sede di Torino", "Cognome e nome: Rossi Mario",
        "333 1234567", "RSSMRA80A01L219X", "IT60X0542811101000000123456", "TRASPORTO: Biglietto treno 12,50",
        "Parcheggio 3,00", "N. TOTALE ALLEGATI: 2", "TOTALE SPESE: 15,50", "Fiera [campionaria]", "Milano",
        "DATA PARTENZA: 11/03/2024", "DATA RIENTRO: 15/03/2024", "Nessuna", "Il Dipendente"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  // A note still open prints its prefix with nothing after it.
  ASSERT_EQ(cli({"notes", "pdf", "2024", "1", "--out", (out / "aperta.pdf").string()}).exitCode, 0);
  const std::string open = collapsed(pdfText(out / "aperta.pdf"));
  // The label may end the text, with or without one blank, or be followed by something other than
  // a digit. A printed date such as "DATA RIENTRO: 15/03/2024" matches neither branch.
  EXPECT_TRUE(std::regex_search(open, std::regex("DATA RIENTRO: ?$|DATA RIENTRO: [^0-9]"))) << open;
  EXPECT_EQ(pdfInfo(out / "aperta.pdf", "Title"), "Nota Spese N. 3");
}

TEST_F(PdfCommands, ListReportsHoldTheTextOutputLinesOverSeveralPages) {
  add({"notes", "add", "2024"}, notesJson(200));
  add({"employees", "add"}, R"([{"Dipendente": "Verdi Anna", "Cel": "347"}, {"Dipendente": "Bianchi Zeno"}])");
  struct Case {
    std::vector<std::string> command;
    std::string title;
    std::size_t lines;
  };
  // The counts follow from notesJson(200): the 100 odd notes are open, and n % 7 == 3 holds for 3,
  // 10, ... 199, which is (199 - 3) / 7 + 1 = 29 notes. The searches are typed in another case
  // than the stored text and must still match.
  const Case cases[] = {
      {{"notes", "list", "2024"}, "Riepilogo Note Spese", 200},
      {{"notes", "list", "2024", "--open"}, "Riepilogo Note Spese non ancora chiuse", 100},
      {{"notes", "search", "2024", "--Scopo", "visita 3"}, "Riepilogo Note Spese", 29},
      {{"employees", "list"}, "Riepilogo schede dipendenti in archivio", 2},
      {{"employees", "search", "--Dipendente", "VERDI"}, "Riepilogo schede dipendenti in archivio", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " " + c.command.back());
    const auto shown = cli(c.command);
    // Checked before the PDF, because the loop below takes its lines from this output: an empty
    // list would let it pass without comparing anything.
    ASSERT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), static_cast<long>(c.lines));
    auto command = c.command;
    // The same command with --pdf added. Each case writes over the same file, so after the loop
    // elenco.pdf holds the last one.
    command.insert(command.end(), {"--pdf", (out / "elenco.pdf").string()});
    const auto r = cli(command);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(pdfInfo(out / "elenco.pdf", "Title"), c.title);
    const std::string text = collapsed(pdfText(out / "elenco.pdf"));
    // The first place of the title must also be the first place of the title with a blank after
    // it. The line break that ends a heading has become such a blank, so text stuck to the title
    // makes the two positions differ.
    EXPECT_EQ(text.find(c.title + " "), text.find(c.title)) << "the title stands alone";
    EXPECT_NE(text.find("Stampa eseguita in data " + today()), std::string::npos) << text;
    // Every line of the text output, in its order.
    std::size_t at = 0;
    for (std::size_t start = 0, end; (end = shown.out.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = collapsed(shown.out.substr(start, end - start));
      // The search goes on from the last match and never back, so a line printed ahead of its
      // predecessor is not found. Page headings between two lines do no harm, since gaps are
      // allowed.
      at = text.find(line, at);
      ASSERT_NE(at, std::string::npos) << line;
    }
  }
  EXPECT_GT(std::stoi(pdfInfo(out / "elenco.pdf", "Pages")), 0);
  ASSERT_EQ(cli({"notes", "list", "2024", "--pdf", (out / "tutte.pdf").string()}).exitCode, 0);
  // A lower bound, so the page layout can change a little: 200 notes on fewer than four pages
  // would need about 67 on a page.
  EXPECT_GE(std::stoi(pdfInfo(out / "tutte.pdf", "Pages")), 4);
}

// A tab or a line break inside a field (stored by another program: add refuses
// them) is printed as a blank, each total in its column, as the window prints
// it; on a terminal it stays a '?'.
TEST_F(PdfCommands, AControlCharacterInAFieldIsPrintedAsABlank) {
  // Writes the records straight into the file that the commands read for year 2024, going around
  // the check in add.
  NoteArchive archive(folder / "2024.nsd");
  for (const char* employee : {"Rossi\tMario", "Verdi\r\nAnna", "Neri Ugo"}) {
    TSchedaNota note;
    // Number and total are the same in all three notes, so a shift of the total's column can only
    // come from the employee's name.
    note.NumNota = "1";
    note.Dipendente = employee;
    note.ImportoTot = "10,00";
    archive.append(note);
  }
  EXPECT_NE(cli({"notes", "list", "2024"}).out.find("Rossi?Mario"), std::string::npos);
  ASSERT_EQ(cli({"notes", "list", "2024", "--pdf", (out / "elenco.pdf").string()}).exitCode, 0);
  const std::string text = pdfText(out / "elenco.pdf");
  for (const char* shown : {"Rossi Mario", "Verdi Anna", "Neri Ugo"})
    EXPECT_NE(collapsed(text).find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_EQ(text.find('?'), std::string::npos) << text;
  // With -layout the position of a word in its line stands for its column on the page. The raw
  // text is used here, since collapsing the blanks would lose those columns.
  std::vector<std::size_t> totals;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find("Tot. spese") != std::string::npos) totals.push_back(line.find("Tot. spese"));
  // Must stop the test on failure, because totals[0] is read next and does not exist in an empty
  // list.
  ASSERT_EQ(totals.size(), 3u) << text;
  EXPECT_EQ(std::count(totals.begin(), totals.end(), totals[0]), 3) << text;
}

TEST_F(PdfCommands, EmployeeSheetShowsItsPhotoOrThePlaceholder) {
  add({"employees", "add"}, R"([{"Dipendente": "Rossi Mario", "Lingue": "Inglese, Tedesco", "Sesso": "M",
    "Reparto": "Officina", "Note": "Turno di notte", "File01": "contratto.pdf", "Desc01": "Contratto firmato"},
    {"Dipendente": "Verdi Anna"}])");
  // A 200 x 100 photo for the first sheet, drawn from a note page; the placeholder is 307 x 394.
  add({"notes", "add", "2024"}, R"([{"NumNota": "1"}])");
  ASSERT_EQ(cli({"notes", "pdf", "2024", "1", "--out", (out / "nota.pdf").string()}).exitCode, 0);
  // pdftoppm does not create folders, so the one for photos has to exist before it runs.
  std::filesystem::create_directory(folder / "Anagrafica");
  // With -singlefile the tool adds only ".jpg" to the given name and no page number, which yields
  // Scheda_Dipendente_1.jpg, the photo of sheet 1. Both scales are set so that the size is exactly
  // 200 x 100, whatever the shape of the page.
  const std::string toJpeg = "pdftoppm -jpeg -scale-to-x 200 -scale-to-y 100 -singlefile '" +
                             (out / "nota.pdf").string() + "' '" +
                             (folder / "Anagrafica/Scheda_Dipendente_1").string() + "'";
  ASSERT_EQ(std::system(toJpeg.c_str()), 0);
  struct Case {
    std::string position;
    std::string title;
    std::string picture;  // width and height in the list of pdfimages
    std::vector<std::string> texts;
  };
  // Sheet 2 has no photo file, so its picture must have the size of the placeholder.
  const Case cases[] = {
      {"1",
       "Scheda dipendente Rossi Mario",
       "200 100",
       {"Rossi Mario", "LINGUE CONOSCIUTE", "Inglese, Tedesco", "SESSO", "Officina", "Turno di notte"}},
      {"2", "Scheda dipendente Verdi Anna", "307 394", {"Verdi Anna", "CODICE FISCALE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto file = out / ("scheda" + c.position + ".pdf");
    const auto r = cli({"employees", "pdf", c.position, "--out", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(pdfInfo(file, "Pages"), "1");
    EXPECT_EQ(pdfInfo(file, "Title"), c.title);
    const std::string text = collapsed(pdfText(file));
    for (const auto& expected : c.texts) EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("contratto"), std::string::npos) << "attachments are not printed";
    // A row of the list reads "1 0 image 200 100 ..." once collapsed. The blanks around the size
    // keep 200 from matching inside a longer number such as 1200.
    EXPECT_NE(collapsed(popplerOutput("pdfimages -list", file)).find(" image " + c.picture + " "), std::string::npos)
        << popplerOutput("pdfimages -list", file);
  }
}

// A phone photo: 48 megapixels, stored on its side with the EXIF orientation
// that turns it upright. It is printed whole and upright, not replaced by the
// placeholder.
TEST_F(PdfCommands, APhonePhotoIsPrintedUpright) {
  add({"employees", "add"}, R"([{"Dipendente": "Rossi Mario"}])");
  std::filesystem::create_directory(folder / "Anagrafica");
  // The photo belongs to the sheet by its position, 1, in the file name.
  writePhonePhoto(folder / "Anagrafica/Scheda_Dipendente_1.jpg");
  const auto file = out / "scheda.pdf";
  const auto r = cli({"employees", "pdf", "1", "--out", file.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // "page num type width height ...": the one image of the page.
  std::istringstream list(popplerOutput("pdfimages -list", file));
  std::string line;
  // Two heading lines come first, the column names and a rule, so the third line read is the first
  // image.
  for (int header = 0; header < 3; ++header) std::getline(list, line);
  std::istringstream image(line);
  std::string page, num, type;
  double width = 0, height = 0;
  image >> page >> num >> type >> width >> height;
  // With no image in the list the type stays empty and the test stops here, before dividing by a
  // height of 0.
  ASSERT_EQ(type, "image") << popplerOutput("pdfimages -list", file);
  // The ratio is compared and not the size, which leaves the program free to scale the picture
  // down. 6000 / 8000 is 0.75; the placeholder's 307 / 394 is about 0.78 and a lying photo's 8000
  // / 6000 about 1.33, both outside the tolerance of 0.01.
  EXPECT_NEAR(width / height, 0.75, 0.01) << "upright 6000 x 8000, not the placeholder's 307 x 394 nor lying";
}

TEST_F(PdfCommands, AllWritesOneFilePerNote) {
  add({"notes", "add", "2024"}, notesJson(3));
  // With --all, --out names a folder and the program chooses the file names in it.
  const auto r = cli({"notes", "pdf", "2024", "--all", "--out", out.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "") << "no progress when standard error is not a terminal";
  EXPECT_EQ(filesIn(out.path()), (std::vector<std::filesystem::path>{"Nota_Spese_2024_1.pdf", "Nota_Spese_2024_2.pdf",
                                                                     "Nota_Spese_2024_3.pdf"}));
  for (int n = 1; n <= 3; ++n) {
    const auto file = out / ("Nota_Spese_2024_" + std::to_string(n) + ".pdf");
    // The blank after the number makes it a whole number, so "1" does not match the start of "10".
    EXPECT_NE(collapsed(pdfText(file)).find("NOTA SPESE N. " + std::to_string(n) + " "), std::string::npos);
  }
}

TEST_F(PdfCommands, FailuresLeaveNoFileBehind) {
  add({"notes", "add", "2024"}, notesJson(2));
  add({"employees", "add"}, R"([{"Dipendente": "Verdi Anna"}])");
  std::filesystem::create_directory(out / "chiusa");
  ReadOnly closed(out / "chiusa");
  const std::string inClosed = (out / "chiusa" / "x.pdf").string();
  // The folder "manca" is never created, so no file can be written to this path.
  const std::string nowhere = (out / "manca" / "x.pdf").string();
  struct Case {
    std::vector<std::string> command;
    int exitCode;
    std::string says;
  };
  // Exit code 2 stands for a request that cannot be met as typed, 4 for a file that cannot be
  // written. Several cases with code 2 also name the unwritable path, which shows that the request
  // is judged before the output is tried: note 3 of 2 gives 2, not 4.
  std::vector<Case> cases = {
      {{"notes", "pdf", "2024", "3", "--out", nowhere}, 2, "la scheda 3 non è in archivio"},
      {{"notes", "pdf", "2024", "0", "--out", nowhere}, 2, "numero di scheda non valido: 0"},
      {{"notes", "pdf", "2025", "1", "--out", nowhere}, 2, "la scheda 1 non è in archivio"},
      {{"employees", "pdf", "2", "--out", nowhere}, 2, "la scheda 2 non è in archivio"},
      {{"notes", "pdf", "2024", "1"}, 2, "manca --out"},
      {{"notes", "list", "2024", "--json", "--pdf", nowhere}, 2, "--pdf e --json non vanno insieme"},
      {{"notes", "pdf", "2024", "1", "--out", nowhere}, 4, "impossibile scrivere il file PDF " + nowhere + ": "},
      {{"employees", "pdf", "1", "--out", nowhere}, 4, "impossibile scrivere il file PDF " + nowhere},
      {{"notes", "list", "2024", "--pdf", nowhere}, 4, "impossibile scrivere il file PDF " + nowhere},
      {{"notes", "pdf", "2024", "--all", "--out", (out / "manca").string()}, 4, (out / "manca").string()},
  };
  // These cases need a folder that really refuses new files, so they are added only when the
  // restriction is in force.
  if (closed.active()) {
    cases.push_back(
        {{"notes", "pdf", "2024", "1", "--out", inClosed}, 4, "impossibile scrivere il file PDF " + inClosed});
    cases.push_back(
        {{"notes", "pdf", "2024", "--all", "--out", (out / "chiusa").string()}, 4, "Nota_Spese_2024_1.pdf"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command[1] + " " + c.command.back());
    const auto r = cli(c.command);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // One line break in all: a failure is told in a single line, without usage text after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  closed.restore();
  // Only the folder made by the test may remain: no PDF, no partly written file, and no "manca"
  // created on the way.
  EXPECT_EQ(filesIn(out.path()), std::vector<std::filesystem::path>{"chiusa"});
  EXPECT_TRUE(std::filesystem::is_empty(out / "chiusa"));
}

}  // namespace
}  // namespace quarvesto::testing
