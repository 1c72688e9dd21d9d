/*
 * Checks how ui::StatusHints changes the text of the status label as the mouse moves over a
 * window's controls. A control listed with a hint puts its text up, some others leave the text
 * alone, and the rest, like the bare background, empty it. The fixture builds a small window with
 * controls of these kinds, and the tests move the mouse and read the label.
 */
#include "ui/fields/status_hints.hpp"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui.hpp"

namespace quarvesto::ui {
namespace {

using testing::find;

constexpr ButtonHint kHints[] = {
    {"cmdSalva", "Salva o aggiorna la Nota Spese corrente."},
    {"btnDipendente", "Importa i dati dall'archivio dei dipendenti."},
};
constexpr const char* kUnchanged[] = {"pnlStato"};

// A window like the note window: buttons, a field, a label picture, a panel,
// and the status band at the bottom.
class StatusHintsTest : public ::testing::Test {
 protected:
  StatusHintsTest() {
    window.resize(500, 300);
    place(new QPushButton(QStringLiteral("Salva")), "cmdSalva", {10, 10, 100, 30});
    place(new QPushButton(QStringLiteral(">")), "btnDipendente", {120, 10, 40, 30});
    place(new QLineEdit, "txtDipendente", {10, 60, 200, 30});
    place(new QLabel(QStringLiteral("SCOPO DEL VIAGGIO :")), "imgScopo", {10, 110, 200, 30});
    place(new QFrame, "shpGruppo", {250, 60, 200, 120});
    auto* band = place(new QFrame, "pnlStato", {0, 260, 500, 40});
    // A child of the band, not of the window, so its place counts from the band: top 5 in a band
    // at 260 is 265 in the window.
    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova Nota Spese.."), band);
    panInfo->setObjectName("panInfo");
    panInfo->setGeometry(10, 5, 400, 30);
    new StatusHints(&window, panInfo, kHints, kUnchanged);
    EXPECT_TRUE(testing::showActive(&window));
  }

  // Setting the parent hands the control to the window, which deletes it.
  QWidget* place(QWidget* control, const char* name, QRect geometry) {
    control->setParent(&window);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
  }

  QWidget window;
  QLabel* panInfo;
};

TEST_F(StatusHintsTest, TextFollowsTheMouse) {
  // The rows build on each other: one that keeps the text expects what the rows before it left.
  // The field is visited twice, over the opening text and over a hint, to tell keeping from
  // resetting.
  const std::pair<const char*, const char*> kMoves[] = {
      {"txtDipendente", "Pronto per archiviare una nuova Nota Spese.."},
      {"panInfo", "Pronto per archiviare una nuova Nota Spese.."},
      {"cmdSalva", "Salva o aggiorna la Nota Spese corrente."},
      {"txtDipendente", "Salva o aggiorna la Nota Spese corrente."},
      {"pnlStato", "Salva o aggiorna la Nota Spese corrente."},
      {"btnDipendente", "Importa i dati dall'archivio dei dipendenti."},
      {"imgScopo", ""},
      {"cmdSalva", "Salva o aggiorna la Nota Spese corrente."},
      {"shpGruppo", ""},
  };
  for (const auto& [over, text] : kMoves) {
    testing::moveMouseOver(find(&window, over));
    EXPECT_EQ(panInfo->text(), QString::fromUtf8(text)) << over;
  }
}

TEST_F(StatusHintsTest, BackgroundEmptiesTheTextForGood) {
  // A bare spot: the buttons in that strip end at x 160 and the frame below starts at y 60.
  testing::moveMouseTo(&window, {400, 20});
  EXPECT_EQ(panInfo->text(), "");
  // These two keep the text as it is, so the opening text must not come back.
  testing::moveMouseOver(find(&window, "txtDipendente"));
  testing::moveMouseOver(find(&window, "panInfo"));
  EXPECT_EQ(panInfo->text(), "");
}

}  // namespace
}  // namespace quarvesto::ui
