/*
 * Drives the attachments dialog as a shown window, with a temporary folder tree on disk and test
 * services standing in for the message box, the file chooser and the shell. A test queues the
 * answers those services will give, fills the three slots with setSlots, clicks controls found by
 * object name, then reads back the fields, the recorded messages and the files. Slots come back
 * through result(), which stays empty until "Applica e chiudi" is pressed under an accepted tag.
 * Recorded messages and queued answers are shared state, so tests that loop over cases reset them
 * before each click.
 */
#include "employees/attachments_dialog.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui.hpp"
#include "note_fixture.hpp"
#include "support/temp_folder.hpp"
#include "test_services.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::testing {
namespace {

// The tests compare whole messages, line breaks included, so these texts must match the dialog's
// wording character for character.
const QString kAskOverwrite = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kCopyFailed =
    QString::fromUtf8("Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.");
const QString kNameOutside = QString::fromUtf8(
    "Attenzione: il nome del file allegato non è valido.\r\n\r\n"
    "Il file deve trovarsi nella cartella dei documenti allegati.");

ShownMessage question(const QString& text) {
  return {ui::MessageKind::Question, text};
}

class AttachmentsDialogTest : public ::testing::Test {
 protected:
  // The folder "origine" has to exist before the source file can be written into it. The
  // attachments folder is not created here, so a test can tell whether the dialog made it. The tag
  // written is the one under which "Applica e chiudi" hands the slots back. The wait uses EXPECT
  // because the ASSERT macros cannot return from a constructor.
  AttachmentsDialogTest() {
    std::filesystem::create_directories(temp / "origine");
    writeBytes(source, "nuovo contratto");
    dialog.writeTag(QStringLiteral("dipendenti"));
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  QLineEdit* field(const char* name) const { return find<QLineEdit>(&dialog, name); }
  // Works for one-digit slots: slot 2 reads "txtFile02".
  QString fileName(int slot) const { return field(qPrintable(QStringLiteral("txtFile0%1").arg(slot)))->text(); }
  bool canOpen(int slot) const {
    return find<QPushButton>(&dialog, qPrintable(QStringLiteral("btnApri0%1").arg(slot)))->isEnabled();
  }
  void click(const char* control) { QTest::mouseClick(find(&dialog, control), Qt::LeftButton); }
  // "Sfoglia..." of slot 1 with the chooser answering `chosen` (empty: cancelled).
  void browse(const std::filesystem::path& chosen) {
    // The answer must be queued before the click, since the chooser is asked while the click is
    // being handled. With nothing queued the chooser counts as cancelled.
    if (!chosen.empty()) services.files.paths.push_back(ui::fromPath(chosen));
    click("btnSfoglia01");
  }
  // Builds the path without creating anything; a test that writes there itself must create the
  // folder first.
  std::filesystem::path attached(const std::string& name) const { return folder.attachmentsFolder() / name; }
  // Hands out the live record by reference, so that a test can clear it between cases.
  std::vector<ShownMessage>& shown() { return services.messages.shown; }

  // Declaration order matters. The folder and source paths are built from temp, and the dialog
  // takes folder and services, so it comes last. Destruction runs in reverse: the dialog goes
  // before the services and folder it was given, and the temporary tree outlives them all.
  TempFolder temp;
  ProgramFolder folder{temp / "programma"};
  std::filesystem::path source = temp / "origine" / "contratto.pdf";
  TestServices services;
  TfrmAllegaCartella dialog{nullptr, folder, services.services()};
};

TEST_F(AttachmentsDialogTest, LooksAsDesignedWithApriOnlyForTheSlotsThatNameAFile) {
  EXPECT_EQ(dialog.windowTitle(), " Allega file");
  EXPECT_EQ(dialog.size(), QSize(634, 534));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  // Qt keeps the window type in the low bits of the flags; masking them off compares just the
  // hints, such as title bar and buttons.
  EXPECT_EQ(dialog.windowFlags() & ~Qt::WindowType_Mask, ui::kTitleOnlyDialog & ~Qt::WindowType_Mask);
  // The fixture has shown the dialog, so a false here means the label itself is hidden, not that
  // its parent is.
  EXPECT_FALSE(find<QLabel>(&dialog, "lblMemory")->isVisible());
  EXPECT_EQ(find<QPushButton>(&dialog, "btnApplica")->text(), "Applica e chiudi");
  EXPECT_EQ(find<QPushButton>(&dialog, "btnAnnulla")->text(), "Annulla");
  for (int slot = 1; slot <= 3; ++slot) {
    // For slot 2, named("txtFile") gives "txtFile02". The string is a temporary, so its c_str()
    // may be used only within the same full expression.
    const auto named = [slot](const char* prefix) { return prefix + std::string("0") + std::to_string(slot); };
    EXPECT_TRUE(field(named("txtFile").c_str())->isReadOnly());
    EXPECT_FALSE(field(named("txtDesc").c_str())->isReadOnly());
    EXPECT_EQ(find<QPushButton>(&dialog, named("btnSfoglia").c_str())->text(), "Sfoglia...");
    EXPECT_EQ(find<QPushButton>(&dialog, named("btnApri").c_str())->text(), "Apri");
    EXPECT_NE(find(&dialog, named("imgCancella").c_str()), nullptr);
    EXPECT_FALSE(canOpen(slot)) << "at start";
  }
  dialog.setSlots({{{" \t", "Carta d'identità"}, {"contratto.pdf", "Contratto"}, {"", ""}}});
  EXPECT_EQ(fileName(2), "contratto.pdf");
  EXPECT_EQ(field("txtDesc01")->text(), QString::fromUtf8("Carta d'identità"));
  EXPECT_FALSE(canOpen(1)) << "a blank name names no file";
  EXPECT_TRUE(canOpen(2));
  EXPECT_FALSE(canOpen(3));
  // The second call flips every slot: 1 and 3 go from closed to open and 2 from open to closed, so
  // the buttons must follow each setSlots, not just the first.
  dialog.setSlots({{{"a", ""}, {"", ""}, {"b", ""}}});
  EXPECT_TRUE(canOpen(1));
  EXPECT_FALSE(canOpen(2));
  EXPECT_TRUE(canOpen(3));
}

TEST_F(AttachmentsDialogTest, SfogliaCopiesTheChosenFileIntoTheFolderAndShowsItsName) {
  browse(source);
  // Stops the test here if no request was recorded, because the next lines index the first one.
  ASSERT_EQ(services.files.requests.size(), 1u);
  EXPECT_FALSE(services.files.requests[0].save);
  EXPECT_EQ(services.files.requests[0].caption, "Selezionare il file da allegare:");
  EXPECT_EQ(services.files.requests[0].filter, "Tutti i file (*.*)");
  EXPECT_EQ(readBytes(attached("contratto.pdf")), "nuovo contratto");
  EXPECT_EQ(fileName(1), "contratto.pdf");
  EXPECT_TRUE(canOpen(1));
  // No question is expected, as the folder held no file of that name. The copy also had to create
  // the folder.
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(dialog.result(), std::nullopt) << "nothing is handed back before \"Applica e chiudi\"";
}

// The slot names the copied file, whatever the chosen file was called: a name
// the archive cannot hold is copied under a name made for it, which no other
// file has, and the user is told that name; nothing is asked.
TEST_F(AttachmentsDialogTest, AForeignNameIsCopiedUnderANameOfItsOwnAndTheUserIsToldIt) {
  const auto told = [](const char* name) {
    return information(QStringLiteral("Il file è stato allegato con il nome:\r\n\r\n%1\r\n\r\nIl nome originale "
                                      "contiene caratteri che l'archivio non può conservare o è troppo lungo.")
                           .arg(QString::fromUtf8(name)));
  };
  // The rows build on each other, so their order counts. The Cyrillic name is spelled in Latin
  // letters; the two Chinese characters become one underscore each, giving "__.pdf". The third row
  // reduces to the same name, finds it taken and gets "-2". The last row has a name that can be
  // kept as it is, and it meets the copy made by the first.
  const struct {
    const char* chosen;
    const char* content;
    const char* kept;
  } kAttached[] = {
      {"документ.pdf", "скан", "dokument.pdf"},
      {"报告.pdf", "第一", "__.pdf"},
      {"合同.pdf", "第二", "__-2.pdf"},
      {"dokument.pdf", "latino", "dokument.pdf"},
  };
  for (const auto& a : kAttached) {
    const std::filesystem::path chosen = temp / "origine" / a.chosen;
    writeBytes(chosen, a.content);
    shown().clear();
    // This No is meant for the last row, the one that raises the overwrite question.
    services.messages.answers = {false};
    browse(chosen);
    EXPECT_EQ(fileName(1), QString::fromUtf8(a.kept)) << a.chosen;
  }
  EXPECT_EQ(readBytes(attached("dokument.pdf")), "скан") << "the file's own name is asked about, and No keeps it";
  // The record was cleared at the start of each round, so it holds what the last row showed.
  EXPECT_EQ(shown(), std::vector{question(kAskOverwrite)});
  EXPECT_EQ(readBytes(attached("__.pdf")), "第一");
  EXPECT_EQ(readBytes(attached("__-2.pdf")), "第二");
  EXPECT_FALSE(std::filesystem::exists(attached("документ.pdf")));
  shown().clear();
  // Attaching the same source again does not reuse its earlier copy: "__.pdf" and "__-2.pdf" are
  // both taken, so the next number is 3.
  browse(temp / "origine" / "合同.pdf");
  EXPECT_EQ(fileName(1), "__-3.pdf");
  EXPECT_EQ(shown(), std::vector{told("__-3.pdf")});
}

TEST_F(AttachmentsDialogTest, CancellingTheChooserChangesNothing) {
  dialog.setSlots({{{"vecchio.pdf", ""}, {}, {}}});
  browse({});
  EXPECT_EQ(services.files.requests.size(), 1u);
  EXPECT_EQ(fileName(1), "vecchio.pdf");
  // Opening the chooser must not create the folder; that waits until there is a file to copy.
  EXPECT_FALSE(std::filesystem::exists(folder.attachmentsFolder()));
  EXPECT_TRUE(shown().empty());
}

TEST_F(AttachmentsDialogTest, AFileOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo) {
  for (const bool replace : {false, true}) {
    std::filesystem::create_directories(folder.attachmentsFolder());
    // Written anew in each round, so that the result of one answer cannot pass for the result of
    // the other.
    writeBytes(attached("contratto.pdf"), "contratto di un altro dipendente");
    dialog.setSlots({{{"vecchio.pdf", ""}, {}, {}}});
    shown().clear();
    services.messages.answers = {replace};
    browse(source);
    EXPECT_EQ(shown(), std::vector{question(kAskOverwrite)});
    EXPECT_EQ(readBytes(attached("contratto.pdf")), replace ? "nuovo contratto" : "contratto di un altro dipendente");
    EXPECT_EQ(fileName(1), "contratto.pdf") << "either way the slot names the file now in the folder";
  }
}

TEST_F(AttachmentsDialogTest, AFailedCopyWarnsAndKeepsTheOldNameAndTheFileAlreadyThere) {
  // A folder that cannot be made because a file holds its place; a source gone
  // since it was chosen, replacing a file of its name.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<ShownMessage> messages;
  };
  // The order is fixed: the second case first removes the plain file the first one put in the
  // folder's place, and it deletes the source, which no later case could then copy. The first case
  // expects no question, because there is no folder in which a file of that name could exist.
  const Case cases[] = {
      {"no folder",
       [&] {
         std::filesystem::create_directories(folder.root());
         writeBytes(folder.attachmentsFolder(), "un file al posto della cartella");
       },
       {warning(kCopyFailed)}},
      {"unreadable source",
       [&] {
         std::filesystem::remove(folder.attachmentsFolder());
         std::filesystem::create_directories(folder.attachmentsFolder());
         writeBytes(attached("contratto.pdf"), "contratto già allegato");
         std::filesystem::remove(source);
         services.messages.answers = {true};
       },
       {question(kAskOverwrite), warning(kCopyFailed)}},
  };
  for (const Case& c : cases) {
    dialog.setSlots({{{"vecchio.pdf", "Contratto"}, {}, {}}});
    shown().clear();
    c.arrange();
    browse(source);
    EXPECT_EQ(withoutFileLine(shown(), temp.path()), c.messages) << c.what;
    EXPECT_EQ(fileName(1), "vecchio.pdf") << c.what;
  }
  // The user had agreed to the overwrite, yet the old content must survive when the new one cannot
  // be read.
  EXPECT_EQ(readBytes(attached("contratto.pdf")), "contratto già allegato");
  // The default-constructed iterator marks the end of the directory, so this counts the entries:
  // the old attachment and nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.attachmentsFolder()), {}), 1)
      << "no temporary file is left";
}

TEST_F(AttachmentsDialogTest, ClearingEmptiesTheNameButKeepsTheDescriptionAndTheFile) {
  std::filesystem::create_directories(folder.attachmentsFolder());
  writeBytes(attached("contratto.pdf"), "contratto");
  dialog.setSlots({{{}, {"contratto.pdf", "Contratto"}, {}}});
  click("imgCancella02");
  EXPECT_EQ(fileName(2), "");
  EXPECT_FALSE(canOpen(2));
  EXPECT_EQ(field("txtDesc02")->text(), "Contratto");
  EXPECT_TRUE(std::filesystem::exists(attached("contratto.pdf")));
}

TEST_F(AttachmentsDialogTest, ApplicaHandsTheTrimmedSlotsBackOnlyForTheEmployeeWindow) {
  // The tag is compared after trimming and with case respected, so "Dipendenti" is refused and "
  // dipendenti\t" accepted. The accepted row must stay last, since it closes the dialog and fills
  // result(), while the refused rows expect an open window and an empty result.
  const std::pair<const char*, bool> kTags[] = {
      {"note", false}, {"", false}, {"Dipendenti", false}, {" dipendenti\t", true}};
  for (const auto& [tag, taken] : kTags) {
    dialog.writeTag(QString::fromLatin1(tag));
    dialog.setSlots({{{" contratto.pdf ", " Contratto\r"}, {"", "Solo descrizione"}, {"cv.doc", ""}}});
    click("btnApplica");
    EXPECT_EQ(dialog.isVisible(), !taken) << '"' << tag << '"';
    if (!taken) {
      EXPECT_EQ(dialog.result(), std::nullopt) << '"' << tag << '"';
      continue;
    }
    // The dialog's own result() hides the one of QDialog, so the accept code has to be asked for
    // by qualified name.
    EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
    // A slot with a description and no file is kept, and every slot stays in its position.
    const AttachmentSlots expected{{{"contratto.pdf", "Contratto"}, {"", "Solo descrizione"}, {"cv.doc", ""}}};
    EXPECT_EQ(dialog.result(), expected);
  }
}

TEST_F(AttachmentsDialogTest, AnnullaAndEscCloseWithoutHandingBackAndKeepTheCopiedFile) {
  // The fixture showed the window without modality, and Qt applies modality only when a window is
  // shown, so it is hidden before exec().
  dialog.hide();
  for (const auto& close : std::vector<std::function<void(QWidget*)>>{
           [](QWidget* modal) { QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton); },
           [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }}) {
    // Neither Accepted (1) nor Rejected (0), so an exec() that did not return would be noticed.
    int outcome = -1;
    const QString opened = onNextModal([&] { outcome = dialog.exec(); },
                                       [&](QWidget* modal) {
                                         // In the second round the file is already there from the
                                         // first; whichever way the overwrite question is
                                         // answered, the bytes stay the same.
                                         browse(source);
                                         close(modal);
                                       });
    EXPECT_EQ(opened, "TfrmAllegaCartella");
    EXPECT_EQ(outcome, QDialog::Rejected);
    EXPECT_EQ(dialog.result(), std::nullopt);
    EXPECT_EQ(readBytes(attached("contratto.pdf")), "nuovo contratto");
  }
}

TEST_F(AttachmentsDialogTest, ApriHandsTheQuotedPathToTheShellAndNothingOutsideTheFolder) {
  dialog.setSlots({{{" contratto.pdf ", ""}, {}, {}}});
  click("btnApri01");
  EXPECT_EQ(services.shell.opened, std::vector{QUrl::fromLocalFile(ui::fromPath(attached("contratto.pdf")))});
  EXPECT_TRUE(shown().empty()) << "a missing file is handed over all the same";

  // Forgets the accepted file, so that the last check covers the refused names alone.
  services.shell.opened.clear();
  std::filesystem::create_directories(folder.attachmentsFolder());
  // The link's name is plain and lies in the folder, but its target does not, so looking at the
  // name alone would not be enough to refuse it.
  std::filesystem::create_symlink("/etc/passwd", attached("link_out"));
  for (const char* name : {"../x", "..", "/etc/passwd", "sotto\\cartella.pdf", "link_out"}) {
    dialog.setSlots({{{QString::fromLatin1(name), ""}, {}, {}}});
    shown().clear();
    click("btnApri01");
    EXPECT_EQ(shown(), std::vector{warning(kNameOutside)}) << name;
  }
  EXPECT_TRUE(services.shell.opened.empty());
}

}  // namespace
}  // namespace quarvesto::testing
