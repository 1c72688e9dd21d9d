#include <QTest>

#include "note_fixture.hpp"
#include "ui/commands/note_commands.hpp"

namespace quarvesto::testing {
namespace {

// Every button of the table stands in the window, shows its hint in the
// status band and as its tooltip, with its keys.
TEST_F(NoteWindowTest, EachButtonShowsItsHintWithTheHandCursor) {
  expectButtonHints(notes, ui::note_commands::kCommands, label("panInfo"), field("txtDipendente"), label("icoSpese"));
  // The keys follow the hint as the desktop writes them.
  const std::pair<const char*, const char*> kTooltips[] = {
      {"cmdSalva", "Salva o aggiorna la Nota Spese corrente. (Ctrl+S)"},
      {"cmdIndietro", "Visualizza la Nota Spese precedente in archivio. (Pag↑)"},
      {"cmdPrimo", "Visualizza la prima Nota Spese in archivio. (Ctrl+↖)"},
      {"btnCalcolaImporti", "Calcola il totale delle spese sostenute dal dipendente."},
  };
  for (const auto& [name, tooltip] : kTooltips) EXPECT_EQ(find(notes, name)->toolTip(), QString::fromUtf8(tooltip));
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
