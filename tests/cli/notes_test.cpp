/*
 * Exercises the notes commands of the real tool end to end: JSON goes in through add, and the
 * checks look at standard output, standard error, the exit code and the bytes of the files left in
 * the data folder. The fixture gives each test its own folder, and most tests fill it first, since
 * reading a year never creates its archive. Exit codes carry meaning throughout: 0 for success, 1
 * when numbering finds irregularities, 2 for refused input or usage, 4 for files and folders that
 * cannot be used. Messages are compared word for word, so a change of wording in the tool must be
 * made here too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli_runner.hpp"
#include "core/archive_file.hpp"
#include "support/temp_folder.hpp"
#include "support/workbook_reader.hpp"

namespace quarvesto::testing {
namespace {

// Input chosen for its edges: blanks around a number, a euro sign that the code page has, a
// Chinese character that it lacks, and an Annotazioni longer than its field. The Posizione of 99
// has no effect: the note still becomes number 1.
const std::string kTwoNotes = R"([
  {"NumNota": "  1 ", "Data": "10/03/2024", "Dipendente": "Rossi Mario", "TelCel": "333 1234567",
   "Scopo": "Fiera di Milano €", "ImportoTot": "120,50", "DataRie": "12/03/2024", "Posizione": 99},
  {"NumNota": "2", "Data": "11/03/2024", "Dipendente": "Bianchi Città 中", "Scopo": "Cliente",
   "Annotazioni": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxyyy"}
])";

class NotesCommand : public ::testing::Test {
 protected:
  CliResult cli(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--folder", folder.path().string()});
    return runCli(args, input);
  }
  // Returns void because the ASSERT macros leave with a plain return. A failure here ends this
  // helper only; the calling test goes on.
  void addTwoNotes() {
    const auto r = cli({"notes", "add", "2024", "-"}, kTwoNotes);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.out, "1\n2\n");
  }
  TempFolder folder;
};

TEST_F(NotesCommand, AddedNotesReadBackTrimmedCutAndInTheCodePage) {
  addTwoNotes();
  const auto r = cli({"notes", "show", "2024", "2", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"Dipendente\": \"Bianchi Città ?\""), std::string::npos) << r.out;
  // The quote straight after the 250th x proves that the three y's were cut.
  EXPECT_NE(r.out.find("\"Annotazioni\": \"" + std::string(250, 'x') + "\""), std::string::npos);
  EXPECT_NE(r.out.find("\"Posizione\": 2"), std::string::npos);

  // On disk: record 2 at 3321, the employee at offset 175 as Windows-1252 bytes.
  const std::string bytes = readBytes(folder / "2024.nsd");
  // Records have a fixed size and no header comes before them, so record p starts at (p - 1) *
  // 3321 and two notes take 6642 bytes.
  ASSERT_EQ(bytes.size(), 2u * 3321);
  // A text field is a length byte followed by its characters; "  1 " was trimmed to one. The
  // literal is split because "\x011" would be read as a single hexadecimal escape.
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x01"
                                            "1"));
  // 0x0F is 15, the length of "Bianchi Città ?" with à as one byte; with the length byte that
  // makes the 16 compared. The split again keeps the B, a hexadecimal digit, out of the escape.
  EXPECT_EQ(bytes.substr(3321 + 175, 16), std::string("\x0F"
                                                      "Bianchi Citt\xE0 ?"));
  // 0xFA is 250, the full capacity. With its length byte the field takes 251 bytes, and 3070 + 251
  // = 3321, so it ends exactly where the record does.
  EXPECT_EQ(bytes.substr(3321 + 3070, 4), std::string("\xFA"
                                                      "xxx"));

  const auto text = cli({"notes", "show", "2024", "1"});
  EXPECT_NE(text.out.find("NumNota: 1\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Scopo: Fiera di Milano €\n"), std::string::npos);
}

TEST_F(NotesCommand, JsonRoundTripIsIdentical) {
  addTwoNotes();
  const auto first = cli({"notes", "list", "2024", "--json"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  TempFolder other;
  // The printed list is valid input as it stands, Posizione included. Cutting and replacing were
  // done on the first add, so a second pass has nothing left to change and the two archives must
  // agree byte for byte. Leaving out the "-" also reads standard input.
  const auto copy = runCli({"--folder", other.path().string(), "notes", "add", "2024"}, first.out);
  ASSERT_EQ(copy.exitCode, 0) << copy.err;
  EXPECT_EQ(readBytes(other / "2024.nsd"), readBytes(folder / "2024.nsd"));
  EXPECT_EQ(runCli({"--folder", other.path().string(), "notes", "list", "2024", "--json"}).out, first.out);
}

TEST_F(NotesCommand, ListAndSearchPrintTheSearchWindowLines) {
  addTwoNotes();
  // Columns are padded by characters, not bytes: "Città" takes six bytes for five characters, yet
  // "Cel." stands in the same column on both lines.
  const std::string line1 =
      "Nota n. 1             Data: 10/03/2024  Rossi Mario                Cel. 333 1234567    "
      "  Scopo: Fiera di Milano €                   Tot. spese: € 120,50";
  const std::string line2 =
      "Nota n. 2             Data: 11/03/2024  Bianchi Città ?            Cel.                "
      "  Scopo: Cliente                             Tot. spese: € ";
  EXPECT_EQ(cli({"notes", "list", "2024"}).out, line1 + "\n" + line2 + "\n");
  // The note listed as open is the one without DataRie and ImportoTot.
  EXPECT_EQ(cli({"notes", "list", "2024", "--open"}).out, line2 + "\n");
  EXPECT_EQ(cli({"notes", "search", "2024", "--Dipendente", "ROSSI"}).out, line1 + "\n");
  // Criteria match anywhere in the field, ignoring case, and all must hold: the date fits both
  // notes, the purpose only the second. In the next search each criterion fits a different note,
  // so nothing is printed.
  EXPECT_EQ(cli({"notes", "search", "2024", "--Data", "/03/2024", "--Scopo", "cliente"}).out, line2 + "\n");
  EXPECT_EQ(cli({"notes", "search", "2024", "--Dipendente", "rossi", "--Scopo", "cliente"}).out, "");
  EXPECT_EQ(cli({"notes", "search", "2024", "--Scopo", "   "}).out, line1 + "\n" + line2 + "\n");
  const auto json = cli({"notes", "search", "2024", "--TelCel", "333", "--json"});
  // The JSON of list and search has no blank after the colon, while that of show has one, so the
  // patterns differ between tests.
  EXPECT_NE(json.out.find("\"Posizione\":1"), std::string::npos) << json.out;
  EXPECT_EQ(json.out.find("\"Posizione\":2"), std::string::npos);
}

TEST_F(NotesCommand, TextOutputShowsControlCharactersAsQuestionMarks) {
  // `add` refuses control characters: the record comes from another program.
  TSchedaNota note;
  note.NumNota = "1";
  // Covers the kinds of control character: escape, bell, delete, and U+0081, whose two UTF-8 bytes
  // C2 81 must come out as one question mark, not two. The "[31m" after the escape is ordinary
  // text and stays.
  note.Dipendente = "Rossi\x1b[31m\x07x\xC2\x81y\x7fz";
  NoteArchive(folder / "2024.nsd").append(note);
  const std::string shown = "Rossi?[31m?x?y?z";
  EXPECT_NE(cli({"notes", "show", "2024", "1"}).out.find("Dipendente: " + shown + "\n"), std::string::npos);
  const std::string listed = cli({"notes", "list", "2024"}).out;
  EXPECT_NE(listed.find(shown), std::string::npos) << listed;
  EXPECT_EQ(listed.find('\x1b'), std::string::npos);
  // Search must print the same cleaned line as list; a raw escape in either would reach the
  // terminal.
  EXPECT_EQ(cli({"notes", "search", "2024", "--Dipendente", "rossi"}).out, listed);
  const std::string json = cli({"notes", "show", "2024", "1", "--json"}).out;
  EXPECT_NE(json.find(R"("Rossi\u001b[31m\u0007x)"), std::string::npos) << json;  // JSON keeps the text
}

TEST_F(NotesCommand, ReadingCommandsWriteNothing) {
  // No archive exists for 2024 here: a missing year reads as empty and is no error.
  for (const auto& args : std::vector<std::vector<std::string>>{{"notes", "count", "2024"},
                                                                {"notes", "list", "2024"},
                                                                {"notes", "search", "2024", "--Data", "x"},
                                                                {"notes", "numbering", "2024"},
                                                                {"verify"}}) {
    const auto r = cli(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
  }
  EXPECT_EQ(cli({"notes", "count", "2024"}).out, "0\n");
  // Catches any file left behind, not just an archive: settings, locks or temporary files would
  // fail it too.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(NotesCommand, ReadingCommandsWorkOnAReadOnlyArchive) {
  addTwoNotes();
  ReadOnly guard(folder / "2024.nsd");
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  // The exports write to a second folder, so their output does not depend on the one that holds
  // the archive.
  TempFolder elsewhere;
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"notes", "count", "2024"},
           {"notes", "show", "2024", "2"},
           {"notes", "list", "2024"},
           {"notes", "search", "2024", "--Dipendente", "rossi"},
           {"notes", "export", "2024", "--out", (elsewhere / "uscita.xls").string()},
           {"notes", "export", "2024", "--xlsx", "--out", (elsewhere / "u.xlsx").string()},
           {"notes", "numbering", "2024"},
           {"verify"}}) {
    const auto r = cli(args);
    EXPECT_EQ(r.exitCode, 0) << args[1] << ": " << r.err;
  }
  EXPECT_EQ(cli({"notes", "count", "2024"}).out, "2\n");
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "uscita.xls"));
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "u.xlsx"));
  // Adding must still fail, which shows that the archive really was closed to writing during the
  // reads above.
  EXPECT_EQ(cli({"notes", "add", "2024"}, kTwoNotes).exitCode, 4);
}

TEST_F(NotesCommand, BadInputAppendsNothingAndSaysWhy) {
  addTwoNotes();
  // Several cases begin with a valid element, so equal bytes at the end prove that a list is
  // appended whole or not at all.
  const std::string before = readBytes(folder / "2024.nsd");
  struct Case {
    std::string input;
    std::string says;
  };
  // Elements, lines and columns count from 1. The first input is 31 characters long, so its
  // unexpected end is at column 32; a number too large is reported at its last character, which
  // for 1e400 is column 20. Unknown names are echoed with control characters as question marks and
  // cut after 60 characters. The input with a null byte needs its explicit length: without it the
  // string would stop after the 18 characters of a valid list.
  const Case cases[] = {
      {"[{\"NumNota\": \"3\"}, {\"NumNota\": ", "elemento 2, riga 1, colonna 32: fine dell'ingresso inattesa"},
      {"[{\"NumNota\": \"3\"}, {\"Numero\": \"4\", \"Colore\": \"blu\"}]",
       "elemento 2, campi sconosciuti: Numero, Colore"},
      {"{\"NumNota\": \"3\"}", "elenco"},
      {"[{\"NumNota\": \"3\"}, 4]", "elemento 2 non è un oggetto"},
      {"[{\"NumNota\": 3}]", "elemento 1, il campo NumNota non è un testo"},
      {"[{\"NumNota\": {\"a\": [1]}}]", "elemento 1, il campo NumNota non è un testo"},
      {"[{\"Colore\\n\\u001b[2J\": \"blu\"}]", "campi sconosciuti: Colore??[2J"},
      {"[{\"" + std::string(70, 'k') + "\": \"\"}]", "campi sconosciuti: " + std::string(60, 'k') + "…\n"},
      {"[{\"Posizione\": 1e400}]", "elemento 1, riga 1, colonna 20: numero troppo grande: 1e400"},
      {"[{\"Dipendente\": -1e400}]", "elemento 1, riga 1, colonna 22: numero troppo grande: -1e400"},
      {"[{\"NumNota\": \"1\", \"NumNota\": \"2\"}]", "elemento 1, il campo NumNota è ripetuto"},
      {"[{\"Scopo\": \"a\\u0000b\"}]", "elemento 1, il campo Scopo contiene un carattere di controllo"},
      {"[{\"NumNota\": \"3\"}] x", "riga 1, colonna 20: valore non valido"},
      {std::string("[{\"NumNota\": \"3\"}]\0[]", 20), "byte nullo"},
      {"[{\"NumNota\": \"\xff\"}]", "un byte non è UTF-8"},
  };
  for (const auto& c : cases) {
    const auto r = cli({"notes", "add", "2024"}, c.input);
    EXPECT_EQ(r.exitCode, 2) << c.input;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // One newline means one line of message, even when the refused name itself contains a line
    // break.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(readBytes(folder / "2024.nsd"), before);
}

TEST_F(NotesCommand, AmountsMustHaveTheNoteWindowsForm) {
  struct Case {
    std::string amount;
    bool accepted;
  };
  // The accepted form is digits, a comma and exactly two digits, with blanks allowed around it, or
  // nothing at all. A point, a thousands separator, a sign or a missing decimal is refused.
  const Case cases[] = {
      {"12,50", true}, {"0,00", true},  {" 7,10 ", true},    {"", true},    {"12.50", false},
      {"abc", false},  {"12,5", false}, {"1.000,00", false}, {"12", false}, {"-0,00", false},
  };
  for (const auto& c : cases) {
    // The amount under test is in the second element, behind a valid one, so a list that was
    // partly appended would show up in the final count.
    const std::string input = R"([{"NumNota": "1"}, {"NumNota": "2", "Importo03": ")" + c.amount + R"("}])";
    const auto r = cli({"notes", "add", "2024"}, input);
    if (c.accepted) {
      EXPECT_EQ(r.exitCode, 0) << c.amount << ": " << r.err;
      continue;
    }
    EXPECT_EQ(r.exitCode, 2) << c.amount;
    EXPECT_NE(r.err.find("elemento 2, campo Importo03: \"" + c.amount + "\""), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(cli({"notes", "count", "2024"}).out, "8\n") << "the two notes of each of the four accepted lists";
  // With the option, "12,5" is completed to "12,50", while "12.50" is not read as a decimal and
  // becomes "0,00", as "abc" does. A blank amount stays empty instead of turning into zero.
  // Another year keeps this note out of the count above.
  const auto normalised =
      cli({"notes", "add", "2025", "--normalise"},
          R"([{"Importo01": "12.50", "Importo02": "12,5", "ImportoTot": "abc", "Importo06": " "}])");
  ASSERT_EQ(normalised.exitCode, 0) << normalised.err;
  const std::string shown = cli({"notes", "show", "2025", "1"}).out;
  for (const std::string line : {"Importo01: 0,00\n", "Importo02: 12,50\n", "ImportoTot: 0,00\n", "Importo06: \n"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << shown;
  EXPECT_EQ(cli({"employees", "add", "--normalise"}, "[]").exitCode, 2) << "the employee sheets hold no amount";
}

TEST_F(NotesCommand, AddWarnsOfEveryValueCutOrReplacedAndStillAppends) {
  const auto r = cli({"notes", "add", "2024", "-"}, kTwoNotes);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "1\n2\n");
  // Warnings go to standard error and leave the positions on standard output and the exit code
  // alone. Trimming blanks and ignoring Posizione give no warning.
  EXPECT_EQ(r.err,
            "quarvesto-cli: avviso: elemento 2, campo Dipendente: caratteri non rappresentabili sostituiti da ?\n"
            "quarvesto-cli: avviso: elemento 2, campo Annotazioni: tagliato a 250 caratteri\n");
  // Length is counted in characters: the euro sign is three bytes in UTF-8 but one character that
  // the code page has, so it fits a field of one without a warning. The Chinese character is
  // replaced, not cut.
  const auto both = cli({"employees", "add"}, R"([{"Sesso": "FF"}, {"Sesso": "中"}, {"Sesso": "€"}])");
  EXPECT_EQ(both.exitCode, 0);
  EXPECT_EQ(both.err,
            "quarvesto-cli: avviso: elemento 1, campo Sesso: tagliato a 1 carattere\n"
            "quarvesto-cli: avviso: elemento 2, campo Sesso: caratteri non rappresentabili sostituiti da ?\n");
}

TEST_F(NotesCommand, UsageAndAccessErrors) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  // A year needs four digits, and a position must be a number that exists: position 1 is refused
  // because 2024 has no notes yet.
  const Case cases[] = {
      {{"notes", "count", "24"}, 2},           {{"notes", "count", "2o24"}, 2}, {{"notes", "show", "2024", "1"}, 2},
      {{"notes", "show", "2024", "zero"}, 2},  {{"notes", "purge", "2024"}, 2}, {{"nothing"}, 2},
      {{"notes", "list", "2024", "extra"}, 2},
  };
  for (const auto& c : cases) {
    const auto r = cli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // A missing data folder is an access error, 4, and not a usage error, 2.
  const auto missing = runCli({"--folder", (folder / "nessuna").string(), "notes", "count", "2024"});
  EXPECT_EQ(missing.exitCode, 4);

  // Here the folder itself is read-only and no archive exists, so add fails while creating the
  // file; the message must still name it.
  ReadOnly guard(folder.path());
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  const auto r = cli({"notes", "add", "2024"}, kTwoNotes);
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_NE(r.err.find("2024.nsd"), std::string::npos) << r.err;
}

TEST_F(NotesCommand, AccessErrorsNameTheFolderOrTheOutputFile) {
  writeBytes(folder / "file", "x");
  const auto notAFolder = runCli({"--folder", (folder / "file").string(), "notes", "count", "2024"});
  EXPECT_EQ(notAFolder.exitCode, 4);
  EXPECT_EQ(notAFolder.err,
            "quarvesto-cli: la cartella dei dati non è una cartella: " + (folder / "file").string() + "\n");

  for (const std::string file : {"uscita.xls", "uscita.xlsx"}) {
    // The parent folder does not exist, so the export file cannot be created.
    const auto missing = (folder / "nessuna" / file).string();
    std::vector<std::string> args = {"notes", "export", "2024", "--out", missing};
    if (file.ends_with(".xlsx")) args.push_back("--xlsx");
    const auto r = cli(args);
    EXPECT_EQ(r.exitCode, 4);
    // rfind with position 0 checks the start only; the reason after the colon is left open because
    // it comes from the system.
    EXPECT_EQ(r.err.rfind("quarvesto-cli: impossibile scrivere il file di esportazione " + missing + ": ", 0), 0u)
        << r.err;
    // The fault lies with the output file, so the message must not blame an archive.
    EXPECT_EQ(r.err.find("archivio"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// Root (the tests run as root) is told once, on standard error, when it works
// on a data folder it does not own; the command still does its work.
TEST_F(NotesCommand, RootIsWarnedOnAFolderItDoesNotOwn) {
  for (const uid_t owner : {0u, 1000u}) {
    // A group of -1 leaves the group unchanged, so the owner alone differs between the two rounds.
    ASSERT_EQ(::chown(folder.path().c_str(), owner, static_cast<gid_t>(-1)), 0);
    const auto r = cli({"notes", "count", "2024"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(r.err, owner == 0
                         ? ""
                         : "quarvesto-cli: Attenzione: il programma è in uso come root sulla cartella dei dati " +
                               folder.path().string() +
                               ", che non è di root: i file che crea o riscrive saranno di root e gli altri "
                               "utenti non potranno scriverli.\n");
  }
  ASSERT_EQ(::chown(folder.path().c_str(), 0, static_cast<gid_t>(-1)), 0);
}

TEST_F(NotesCommand, ExportEqualsTheExpectedFile) {
  const auto added = cli({"notes", "add", "2024"}, R"([
    {"NumNota": "1", "Data": "01/02/2024", "Ufficio": "Sede", "Dipendente": "Rossi", "ImportoTot": "10,00",
     "Scopo": "Visita € è"},
    {"NumNota": "2", "Dipendente": "A<B & C", "TotAllegati": "3"}])");
  ASSERT_EQ(added.exitCode, 0) << added.err;
  const auto r = cli({"notes", "export", "2024", "--out", (folder / "uscita.xls").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Compared byte for byte, so any change to the export's layout or escaping needs a new fixture.
  // The notes include €, è, < and & to cover encoding and markup.
  EXPECT_EQ(readBytes(folder / "uscita.xls"), readBytes(std::string(QUARVESTO_FIXTURES) + "/cli_export.xls"));
  // Without --out the export goes to Note_Spese.xls in the data folder.
  ASSERT_EQ(cli({"notes", "export", "2024"}).exitCode, 0);
  EXPECT_EQ(readBytes(folder / "Note_Spese.xls"), readBytes(folder / "uscita.xls"));
}

// Read back with a real spreadsheet reader: titles, bold, widths, and every
// cell the field's text, as text.
TEST_F(NotesCommand, ExportXlsxReadsBackAsTheFields) {
  const auto added = cli({"notes", "add", "2024"}, R"([
    {"NumNota": "007", "Data": "05/03/2024", "DataPar": "04/03/2024", "DataRie": "06/03/2024",
     "Ufficio": "Sede di Forlì", "Dipendente": "Rossi Mario", "TelCel": "0543 123456",
     "Iban": "IT60X0542811101000000123456", "CodFisc": "RSSMRA85T10A562S", "Scopo": "Fiera € città",
     "Destinazione": "Città di Castello", "Itinerario": "A<B & C", "Mezzi": "Treno", "Annotazioni": "perché sì",
     "TotAllegati": "3", "Importo01": "99,00", "ImportoTot": "120,50"},
    {"NumNota": "8", "Dipendente": "Bianchi", "Documenti01": "Biglietto"}])");
  ASSERT_EQ(added.exitCode, 0) << added.err;
  // Importo01 and Documenti01 are filled in above but have no column here: of the amounts, only
  // the total is exported. "007" must keep its zeros, which a numeric cell would lose.
  const std::vector<ExportRow> expected = {
      {"007", "05/03/2024", "04/03/2024", "06/03/2024", "Sede di Forlì", "Rossi Mario", "0543 123456",
       "IT60X0542811101000000123456", "RSSMRA85T10A562S", "Fiera € città", "Città di Castello", "A<B & C", "Treno",
       "perché sì", "3", "120,50"},
      {"8", "", "", "", "", "Bianchi"},
  };
  const auto out = folder / "uscita.xlsx";
  const auto r = cli({"notes", "export", "2024", "--xlsx", "--out", out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // The helper returns a description of the differences, so an empty string means that the
  // workbook matches.
  EXPECT_EQ(workbookDifferences(out, expected), "");

  // By default beside the program, as Note_Spese.xlsx; an empty year gives
  // ten empty rows and no archive.
  ASSERT_EQ(cli({"notes", "export", "2025", "--xlsx"}).exitCode, 0);
  EXPECT_EQ(workbookDifferences(folder / "Note_Spese.xlsx", std::vector<ExportRow>(10)), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "2025.nsd"));
  // The option changes the default name; it does not write the older format as well.
  EXPECT_FALSE(std::filesystem::exists(folder / "Note_Spese.xls"));
}

TEST_F(NotesCommand, NumberingReportsRepeatsGapsAndOddNumbers) {
  // Read as numbers, the sheets give 1, 3, 4, 3, 10, 3 and 12, with sheets 5 and 7 left out. The
  // range is therefore 1 to 12, and the gaps are 2, 5 to 9, and 11. "12 bis" does not count as 12,
  // and "003" repeats 3 but is quoted because it is spelled differently.
  const auto added = cli({"notes", "add", "2024"}, R"([
    {"NumNota": "1"}, {"NumNota": "3"}, {"NumNota": "4"}, {"NumNota": "003"}, {"NumNota": "12 bis"},
    {"NumNota": "10"}, {"NumNota": ""}, {"NumNota": "3"}, {"NumNota": "12"}])");
  ASSERT_EQ(added.exitCode, 0) << added.err;
  const auto r = cli({"notes", "numbering", "2024"});
  // The command worked; 1 says that it found something to report.
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out,
            "9 schede, numeri da 1 a 12\n"
            "ripetuto 3: schede 2, 4 (\"003\"), 8\n"
            "mancante 2\n"
            "mancanti da 5 a 9\n"
            "mancante 11\n"
            "non intero: scheda 5 \"12 bis\"\n"
            "vuoto: scheda 7\n");

  const auto json = nlohmann::json::parse(cli({"notes", "numbering", "2024", "--json"}).out);
  EXPECT_EQ(json["schede"], 9);
  // JSON indexes start at 0, so this is the second sheet of the first repeated number: sheet 4,
  // with its original spelling.
  EXPECT_EQ(json["ripetuti"][0]["schede"][1], (nlohmann::json{{"Posizione", 4}, {"NumNota", "003"}}));
  EXPECT_EQ(json["mancanti"][1], (nlohmann::json{{"da", 5}, {"a", 9}}));
  // An empty number shares the list of those that are not whole numbers and is told apart by its
  // tipo.
  EXPECT_EQ(json["non_interi"][1], (nlohmann::json{{"Posizione", 7}, {"NumNota", ""}, {"tipo", "vuoto"}}));
}

TEST_F(NotesCommand, NumberingOfARegularOrMissingYearReportsNothing) {
  // Added out of order on purpose: only the set of numbers matters, not their sequence in the
  // archive.
  ASSERT_EQ(cli({"notes", "add", "2024"}, R"([{"NumNota": "2"}, {"NumNota": "1"}, {"NumNota": "3"}])").exitCode, 0);
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  };
  // A year without an archive prints no range, since there is no lowest or highest number, and
  // still exits with 0. Usage errors leave standard output empty.
  const Case cases[] = {
      {{"notes", "numbering", "2024"}, 0, "3 schede, numeri da 1 a 3\n"},
      {{"notes", "numbering", "2023"}, 0, "0 schede\n"},
      {{"notes", "numbering", "2024", "--json"},
       0,
       "{\n  \"schede\": 3,\n  \"minimo\": 1,\n  \"massimo\": 3,\n  \"ripetuti\": [],\n  \"mancanti\": [],\n"
       "  \"non_interi\": []\n}\n"},
      {{"notes", "numbering"}, 2, ""},
      {{"notes", "numbering", "2024", "altro"}, 2, ""},
  };
  for (const auto& c : cases) {
    const auto r = cli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back() << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args.back();
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "2023.nsd"));
}

TEST_F(NotesCommand, HelpAtEveryLevel) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help"},
                                                                {"notes", "--help"},
                                                                {"notes", "search", "--help"},
                                                                {"employees", "add", "--help"},
                                                                {"check", "--help"},
                                                                {"amount", "--help"},
                                                                {"verify", "--help"}}) {
    // No data folder is passed: help must work without one.
    const auto r = runCli(args);
    EXPECT_EQ(r.exitCode, 0) << args.front();
    EXPECT_EQ(r.out.rfind("uso: quarvesto-cli", 0), 0u) << r.out;
  }
  EXPECT_NE(runCli({"notes", "search", "--help"}).out.find("--Annotazioni"), std::string::npos);
  EXPECT_NE(runCli({"notes", "export", "--help"}).out.find("--xlsx"), std::string::npos);
  EXPECT_NE(runCli({"notes", "numbering", "--help"}).out.find("uso: quarvesto-cli notes numbering ANNO"),
            std::string::npos);
}

template <class Record>
void expectEveryKeyWithItsCapacity(const std::string& help) {
  // The expected lines come from the record's own field table, so a field added there must also
  // appear in the help. The four blanks in front keep a name from matching the tail of a longer
  // one, and the newline keeps a capacity of 25 from matching 250.
  for (const auto& f : Record::kFields)
    EXPECT_NE(help.find("    " + std::string(f.name) + ": " + std::to_string(f.capacity) + "\n"), std::string::npos)
        << f.name << " in\n"
        << help;
}

TEST(AddHelp, ListsEveryKeyWithItsCapacity) {
  expectEveryKeyWithItsCapacity<TSchedaNota>(runCli({"notes", "add", "--help"}).out);
  expectEveryKeyWithItsCapacity<TSchedaDipendente>(runCli({"employees", "add", "--help"}).out);
}

}  // namespace
}  // namespace quarvesto::testing
