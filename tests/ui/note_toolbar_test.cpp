#include <QTest>

#include "note_fixture.hpp"

namespace quarvesto::testing {
namespace {

struct ToolbarButton {
  const char* name;
  const char* hint;
  bool works;        // false: its window is not in the program yet
  const char* keys;  // the shortcut shown in the tooltip, or null
};

constexpr ToolbarButton kButtons[] = {
    {"cmdNuovo", "Prepara la schermata per l'emissione di una nuova Nota Spese.", true, "Ctrl+N"},
    {"cmdSalva", "Salva o aggiorna la Nota Spese corrente.", true, "Ctrl+S"},
    {"cmdTrova", "Trova Note Spese in archivio.", true, "Ctrl+F"},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa della Nota Spese corrente.", true, "Ctrl+Shift+P"},
    {"cmdStampa", "Stampa la Nota Spese corrente.", true, "Ctrl+P"},
    {"cmdPrimo", "Visualizza la prima Nota Spese in archivio.", true, "Ctrl+↖"},
    {"cmdIndietro", "Visualizza la Nota Spese precedente in archivio.", true, "Pag↑"},
    {"cmdAvanti", "Visualizza la Nota Spese successiva in archivio.", true, "Pag↓"},
    {"cmdUltimo", "Visualizza l'ultima Nota Spese in archivio.", true, "Ctrl+Fine"},
    {"cmdFogliAperti", "Visualizza il riepilogo delle Note Spese non ancora chiuse.", true, "Ctrl+R"},
    {"cmdEsporta", "Esporta le Note Spese in archivio in un file di Excel.", true, "Ctrl+E"},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione automatica delle Note Spese.", true, nullptr},
    {"cmdGuida", "Visualizza la guida.", true, "F1"},
    {"cmdEsci", "Esci da questa schermata di lavoro.", true, nullptr},
    {"btnDipendente", "Importa i dati dall'archivio dei dipendenti.", true, nullptr},
    {"btnIban", "Controlla l'IBAN.", false, nullptr},
    {"btnCodFisc", "Controlla il codice fiscale.", false, nullptr},
    {"btnCalcolaImporti", "Calcola il totale delle spese sostenute dal dipendente.", true, nullptr},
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
    EXPECT_EQ(button->isEnabled(), b.works) << b.name;
    if (QLatin1String(b.name) != QLatin1String("btnCalcolaImporti")) {
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << b.name;
    }
    const QString tooltip =
        QString::fromUtf8(b.hint) + (b.keys ? QStringLiteral(" (%1)").arg(QString::fromUtf8(b.keys)) : QString());
    EXPECT_EQ(button->toolTip(), tooltip) << b.name;
  }
}

TEST_F(NoteWindowTest, ButtonsWithoutTheirWindowDoNothing) {
  field("txtDipendente")->setText(QStringLiteral("Rossi Mario"));
  const auto texts = fieldTexts();
  for (const ToolbarButton& b : kButtons) {
    if (b.works) continue;
    const QString opened = driveModal([&] { QTest::mouseClick(find(notes, b.name), Qt::LeftButton); },
                                      [](QWidget* modal) { modal->close(); });
    EXPECT_EQ(opened, "") << b.name;
  }
  EXPECT_EQ(fieldTexts(), texts);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(visibleWindow(), ui::MainWindow::Notes);
}

TEST_F(NoteWindowTest, HelpOpensTheNotesTopic) {
  QString title;
  const QString opened = driveModal([this] { QTest::mouseClick(find(notes, "cmdGuida"), Qt::LeftButton); },
                                    [&](QWidget* modal) {
                                      title = find<QLabel>(modal, "lblTitolo")->text();
                                      QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
                                    });
  EXPECT_EQ(opened, "TfrmGuida");
  EXPECT_EQ(title, "App Gestione Note Spese");
  EXPECT_EQ(visibleWindow(), ui::MainWindow::Notes);
}

}  // namespace
}  // namespace quarvesto::testing
