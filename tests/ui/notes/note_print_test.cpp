/*
 * Checks the two dialogs from which the note window prints or previews a note. A toolbar picture
 * or a key combination opens a dialog, one of its buttons is pressed, and the reports that the
 * recording printer has kept are compared with the note's fields. The tests that loop over
 * kDialogs put both dialogs through the same steps. One test goes further and draws the page, to
 * hold it against the PDF the command line writes for the same note.
 */
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "drawn_pdf.hpp"
#include "note_fixture.hpp"
#include "notes/note_print_dialogs.hpp"
#include "support/temp_folder.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::testing {
namespace {

// The two dialogs, each as its toolbar picture, its keys and its own texts open it.
struct PrintDialog {
  const char* button;
  QKeyCombination keys;
  // What driveModal returns for this dialog, so a test can tell that the right one opened.
  const char* name;
  const char* caption;
  // The text on btnStampa, which has the same object name in both dialogs but not the same
  // caption.
  const char* confirm;
  const char* failure;
  // Tells which of the printer's two lists the dialog's report must land in.
  bool previews;
};

// The order counts: some tests take entry 0 as the print dialog and entry 1 as the preview by
// index.
const PrintDialog kDialogs[] = {
    {"cmdStampa", Qt::CTRL | Qt::Key_P, "TfrmStampaNota", " Stampa documento", "Stampa",
     "Attenzione: la stampa non è andata a buon fine.", false},
    {"cmdAnteprima", Qt::CTRL | Qt::SHIFT | Qt::Key_P, "TfrmAnteprimaNota", " Anteprima di stampa", "Mostra anteprima",
     "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.", true},
};

// The page objects printed after a fixed text, and the field each is filled from.
struct Prefixed {
  const char* field;
  const char* object;
  // The blanks at the end belong to the printed text and stay there even when the field is empty.
  const char* prefix;
};

constexpr Prefixed kPrefixed[] = {
    {"txtNumNota", "txtIntestazione", "NOTA SPESE N. "},
    {"txtTotAllegati", "txtTotAllegati", "N. TOTALE ALLEGATI:   "},
    {"txtDataPar", "txtDataPar", "DATA PARTENZA:   "},
    {"txtDataRie", "txtDataRie", "DATA RIENTRO:   "},
};

// The texts of the page's named text objects.
std::map<QString, QString> pageTexts(const reports::PreparedReport& report) {
  // Keyed by object name, so two items with the same name would collapse into one entry holding
  // the later text. Text items without a name are passed over.
  std::map<QString, QString> texts;
  EXPECT_EQ(report.pages.size(), 1u);
  // The size check above does not stop the test, but at(0) throws if the report has no page.
  for (const reports::DrawItem& item : report.pages.at(0).items)
    if (item.kind == reports::DrawItem::Kind::Text && !item.name.isEmpty()) texts[item.name] = item.text;
  return texts;
}

// Compares channel by channel and leaves alpha out. With a wanted red of 0x42, which is 66, a seen
// red from 63 to 69 passes.
bool near(const QColor& seen, const QColor& wanted) {
  constexpr int kTolerance = 3;
  return std::abs(seen.red() - wanted.red()) <= kTolerance && std::abs(seen.green() - wanted.green()) <= kTolerance &&
         std::abs(seen.blue() - wanted.blue()) <= kTolerance;
}

class NotePrintTest : public NoteWindowTest {
 protected:
  RecordingPrinter& printer() { return services.printing; }
  const std::vector<reports::PreparedReport>& handed(const PrintDialog& d) {
    return d.previews ? printer().previewed : printer().printed;
  }
  // Counts both lists, so that a report landing in the wrong one is noticed too.
  std::size_t handedInAll() const { return services.printing.printed.size() + services.printing.previewed.size(); }

  // Opens the dialog with its picture and presses one of its buttons.
  QString pressInDialog(const PrintDialog& d, const char* button) {
    // The first function opens the dialog, the second acts on it while it is open.
    return driveModal([&] { QTest::mouseClick(find(notes, d.button), Qt::LeftButton); },
                      [&](QWidget* modal) { QTest::mouseClick(find(modal, button), Qt::LeftButton); });
  }
  void expectNoDialogLeft() {
    EXPECT_TRUE(notes->findChildren<ui::ConfirmDialog*>().isEmpty()) << "the dialog is gone once closed";
  }
};

TEST_F(NotePrintTest, ConfirmingHandsOnThePageOfTheFieldsAsTheyStandAndLeavesTheArchiveAlone) {
  storeNotes(2);
  // Taken after the notes are stored and compared at the end, byte for byte, to show that printing
  // writes nothing to the archive.
  const std::string archiveBefore = readBytes(archivePath());
  for (const PrintDialog& d : kDialogs) {
    // Each dialog starts from a new note, which is why the position must still be empty after
    // printing.
    press("cmdNuovo");
    // Every field holds a text in brackets, as much of it as the field takes.
    std::map<QString, QString> expected;
    for (const auto& [name, text] : fieldTexts()) {
      field(qPrintable(name))->setText("[" + name + "]");
      // Read back instead of reusing the text set, because QLineEdit cuts a text to its maximum
      // length.
      expected[name] = field(qPrintable(name))->text();
    }
    // Blanks and control characters at the ends are not printed.
    const std::tuple<const char*, QString, QString> kOwnTexts[] = {
        {"txtNumNota", QStringLiteral(" 3 "), QStringLiteral("3")},
        {"txtDipendente", QStringLiteral(" \t[Rossi]  Mario \r"), QStringLiteral("[Rossi]  Mario")},
        {"txtDataRie", QString(), QString()},
        {"txtImporto02", QStringLiteral("0,00"), QStringLiteral("0,00")},
        {"txtDocumenti01", QString(250, u'x'), QString(250, u'x')},
    };
    // These replace the bracketed texts. Only the ends are trimmed: the two blanks inside the name
    // stay, a zero amount is printed as 0,00, and 250 characters come through whole.
    for (const auto& [name, typed, printed] : kOwnTexts) {
      field(name)->setText(typed);
      expected[QString::fromLatin1(name)] = printed;
    }
    for (const Prefixed& p : kPrefixed) {
      // Takes the field's entry out before adding the object's. txtNumNota thus gives way to
      // txtIntestazione, while the other three come back under their own name, and the total stays
      // at 31.
      const QString value = expected.extract(QString::fromLatin1(p.field)).mapped();
      expected[QString::fromLatin1(p.object)] = QString::fromUtf8(p.prefix) + value;
    }
    EXPECT_EQ(expected["txtDataRie"], "DATA RIENTRO:   ");
    EXPECT_EQ(expected["txtIntestazione"], "NOTA SPESE N. 3");
    EXPECT_EQ(expected.size(), 31u);

    EXPECT_EQ(pressInDialog(d, "btnStampa"), d.name);
    // One report although the loop runs twice, since each dialog fills its own list. The check
    // must stop the test, because the lines below read element 0.
    ASSERT_EQ(handed(d).size(), 1u) << d.name;
    EXPECT_EQ(handed(d)[0].name, "Nota Spese");
    const auto printed = pageTexts(handed(d)[0]);
    // Equal sizes, together with finding every expected name below, mean that the page has no
    // other named text.
    EXPECT_EQ(printed.size(), expected.size());
    for (const auto& [object, text] : expected) {
      const auto found = printed.find(object);
      ASSERT_NE(found, printed.end()) << d.name << ' ' << qPrintable(object);
      EXPECT_EQ(found->second, text) << d.name << ' ' << qPrintable(object);
    }
    EXPECT_EQ(position(), "") << "a new note, never saved";
    expectNoDialogLeft();
  }
  EXPECT_EQ(printer().printed.size(), 1u);
  EXPECT_EQ(printer().previewed.size(), 1u);
  EXPECT_EQ(readBytes(archivePath()), archiveBefore);
  EXPECT_TRUE(shown().empty());
}

TEST_F(NotePrintTest, ThePrintedPageIsThePageTheCommandLineWritesOfTheSameNote) {
  TSchedaNota note;
  // Blanks at both ends and an accented letter in every field make both ways of printing trim and
  // encode the same texts.
  for (const auto& f : TSchedaNota::kFields) note.*(f.member) = " " + std::string(f.name) + " è ";
  archive().append(note);
  press("cmdPrimo");
  pressInDialog(kDialogs[0], "btnStampa");
  ASSERT_EQ(printer().printed.size(), 1u);
  const QImage printed = drawnPage(printer().printed.front(), temp / "finestra.pdf");
  // Two null images compare equal, so without this check two failed drawings could pass as the
  // same page.
  ASSERT_FALSE(printed.isNull());
  // execute waits for the program and returns its exit code, or a negative number if it could not
  // start or crashed.
  ASSERT_EQ(QProcess::execute(QStringLiteral(QUARVESTO_CLI), {"--folder", ui::fromPath(folder.root()), "notes", "pdf",
                                                              "2024", "1", "--out", ui::fromPath(temp / "riga.pdf")}),
            0);
  EXPECT_EQ(printed, drawnPage(temp / "riga.pdf"));
}

TEST_F(NotePrintTest, AnnullaHandsOnNothing) {
  for (const PrintDialog& d : kDialogs) {
    EXPECT_EQ(pressInDialog(d, "btnAnnulla"), d.name);
    expectNoDialogLeft();
  }
  EXPECT_EQ(handedInAll(), 0u);
  EXPECT_TRUE(shown().empty());
}

TEST_F(NotePrintTest, AFailureShowsTheDialogsWarningAndClosesIt) {
  // Stays set for both dialogs. A failed report is in neither list, as the count at the end shows.
  printer().fails = true;
  for (const PrintDialog& d : kDialogs) {
    shown().clear();
    EXPECT_EQ(pressInDialog(d, "btnStampa"), d.name);
    EXPECT_EQ(shown(), std::vector{warning(QString::fromUtf8(d.failure))}) << d.name;
    expectNoDialogLeft();
  }
  EXPECT_EQ(handedInAll(), 0u);
}

TEST_F(NotePrintTest, APrintFromThePreviewThatFailsShowsThePrintWarningOverThePreview) {
  EXPECT_EQ(pressInDialog(kDialogs[1], "btnStampa"), "TfrmAnteprimaNota");
  // The handler must be set before it is called below. It is there once the preview has been
  // confirmed.
  ASSERT_TRUE(printer().previewPrintFailed);
  QWidget preview;
  printer().previewPrintFailed(&preview, ui::PrintError("coda di stampa ferma"));
  // The text is that of the print dialog, although the preview was opened, and the reason carried
  // by the PrintError is not part of it.
  EXPECT_EQ(shown(), std::vector{warning(QString::fromUtf8(kDialogs[0].failure))});
}

TEST_F(NotePrintTest, TheKeysOpenTheirDialogFromAField) {
  for (const PrintDialog& d : kDialogs) {
    field("txtDipendente")->setFocus();
    // The keys go to the widget that has the focus, so they must work while the user is typing in
    // a field.
    const QString opened =
        driveModal([&] { QTest::keyClick(focused(), d.keys.key(), d.keys.keyboardModifiers()); },
                   [](QWidget* modal) { QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton); });
    EXPECT_EQ(opened, d.name);
  }
  EXPECT_EQ(handedInAll(), 0u);
}

TEST_F(NotePrintTest, TheDialogsShowTheirIllustrationAndButtonsInAFixedTitleOnlyFrameOverTheNoteWindow) {
  for (const PrintDialog& d : kDialogs) {
    driveModal([&] { QTest::mouseClick(find(notes, d.button), Qt::LeftButton); },
               [&](QWidget* modal) {
                 EXPECT_EQ(modal->windowTitle(), QString::fromUtf8(d.caption));
                 EXPECT_EQ(modal->windowType(), Qt::Dialog);
                 // The type bits are checked on their own above and masked out here, which leaves
                 // only the window hints to compare.
                 EXPECT_EQ(modal->windowFlags() & ~Qt::WindowType_Mask, ui::kTitleOnlyDialog & ~Qt::WindowType_Mask);
                 EXPECT_EQ(modal->size(), QSize(364, 287));
                 // Equal minimum and maximum sizes are what keeps the user from resizing the
                 // dialog.
                 EXPECT_EQ(modal->minimumSize(), modal->maximumSize());
                 // Centred over the note window, with two pixels allowed for rounding.
                 EXPECT_LE((modal->geometry().center() - notes->geometry().center()).manhattanLength(), 2);
                 QWidget* shpSfondo = find(modal, "shpSfondo");
                 ASSERT_NE(shpSfondo, nullptr);
                 QWidget* imgLogo01 = find(shpSfondo, "imgLogo01");
                 ASSERT_NE(imgLogo01, nullptr);
                 EXPECT_TRUE(imgLogo01->isVisible());
                 const QImage look = modal->grab().toImage();
                 // Three pixels in from the panel's left edge and halfway down.
                 const QPoint insidePanel(shpSfondo->x() + 3, shpSfondo->geometry().center().y());
                 EXPECT_EQ(look.pixelColor(insidePanel), QColor(Qt::white));
                 EXPECT_TRUE(near(look.pixelColor(modal->width() / 2, 0), QColor(0xFF427AA8))) << "the top";
                 EXPECT_TRUE(near(look.pixelColor(modal->width() / 2, modal->height() - 1), QColor(Qt::white)));
                 EXPECT_EQ(find<QPushButton>(modal, "btnAnnulla")->text(), "Annulla");
                 EXPECT_EQ(find<QPushButton>(modal, "btnStampa")->text(), QString::fromUtf8(d.confirm));
                 // Closes the dialog, so that driveModal can return and the next one can open.
                 QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton);
               });
  }
}

}  // namespace
}  // namespace quarvesto::testing
