/*
 * Checks the buttons of the note window against a table of names, hints and keys: the status text
 * under the mouse, the hand cursor and the tooltip, and then the help button. The fixture supplies
 * the open window and the lookups by name. Each round of the button test ends with an emptied
 * status text, so the text read for the next button cannot be left over from the one before.
 */
#include <QTest>

#include "note_fixture.hpp"

namespace quarvesto::testing {
namespace {

struct ToolbarButton {
  const char* name;
  const char* hint;
  const char* keys;  // the shortcut shown in the tooltip, or null
};

// The hints serve twice, as the status text and as the start of the tooltip. Hints and keys go
// through QString::fromUtf8 before a comparison, since the arrows are not plain ASCII.
constexpr ToolbarButton kButtons[] = {
    {"cmdNuovo", "Prepara la schermata per l'emissione di una nuova Nota Spese.", "Ctrl+N"},
    {"cmdSalva", "Salva o aggiorna la Nota Spese corrente.", "Ctrl+S"},
    {"cmdTrova", "Trova Note Spese in archivio.", "Ctrl+F"},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa della Nota Spese corrente.", "Ctrl+Shift+P"},
    {"cmdStampa", "Stampa la Nota Spese corrente.", "Ctrl+P"},
    {"cmdPrimo", "Visualizza la prima Nota Spese in archivio.", "Ctrl+↖"},
    {"cmdIndietro", "Visualizza la Nota Spese precedente in archivio.", "Pag↑"},
    {"cmdAvanti", "Visualizza la Nota Spese successiva in archivio.", "Pag↓"},
    {"cmdUltimo", "Visualizza l'ultima Nota Spese in archivio.", "Ctrl+Fine"},
    {"cmdFogliAperti", "Visualizza il riepilogo delle Note Spese non ancora chiuse.", "Ctrl+R"},
    {"cmdEsporta", "Esporta le Note Spese in archivio in un file di Excel.", "Ctrl+E"},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione automatica delle Note Spese.", "Ctrl+Shift+N"},
    {"cmdGuida", "Visualizza la guida.", "F1"},
    {"cmdEsci", "Esci da questa schermata di lavoro.", "Ctrl+Q"},
    {"btnDipendente", "Importa i dati dall'archivio dei dipendenti.", "Ctrl+I"},
    {"btnIban", "Controlla l'IBAN.", "Ctrl+Shift+I"},
    {"btnCodFisc", "Controlla il codice fiscale.", "Ctrl+Shift+C"},
    {"btnCalcolaImporti", "Calcola il totale delle spese sostenute dal dipendente.", nullptr},
};

TEST_F(NoteWindowTest, EachButtonShowsItsHintWithTheHandCursor) {
  QLabel* panInfo = label("panInfo");
  for (const ToolbarButton& b : kButtons) {
    QWidget* button = find(notes, b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_TRUE(button->isVisible()) << b.name;
    moveMouseOver(button);
    EXPECT_EQ(panInfo->text(), QString::fromUtf8(b.hint)) << b.name;
    // A text field leaves the hint, the background empties it.
    moveMouseOver(field("txtDipendente"));
    EXPECT_EQ(panInfo->text(), QString::fromUtf8(b.hint)) << b.name;
    moveMouseOver(label("icoSpese"));
    EXPECT_EQ(panInfo->text(), "") << b.name;
    EXPECT_TRUE(button->isEnabled()) << b.name;
    // This button is left out of the cursor check. The names are wrapped because == on two char
    // pointers would compare addresses, not letters.
    if (QLatin1String(b.name) != QLatin1String("btnCalcolaImporti")) {
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << b.name;
    }
    // For cmdSalva this gives the hint, a blank and (Ctrl+S); a null key leaves the hint alone.
    const QString tooltip =
        QString::fromUtf8(b.hint) + (b.keys ? QStringLiteral(" (%1)").arg(QString::fromUtf8(b.keys)) : QString());
    EXPECT_EQ(button->toolTip(), tooltip) << b.name;
  }
}

TEST_F(NoteWindowTest, HelpOpensTheNotesTopic) {
  QString title;
  // The title is read and the window closed in the second step, while the help window is still
  // open.
  const QString opened = driveModal([this] { QTest::mouseClick(find(notes, "cmdGuida"), Qt::LeftButton); },
                                    [&](QWidget* modal) {
                                      title = find<QLabel>(modal, "lblTitolo")->text();
                                      QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
                                    });
  EXPECT_EQ(opened, "TfrmGuida");
  EXPECT_EQ(title, "App Gestione Note Spese");
  // Closing the help must leave the notes window in view.
  EXPECT_EQ(visibleWindow(), ui::MainWindow::Notes);
}

}  // namespace
}  // namespace quarvesto::testing
