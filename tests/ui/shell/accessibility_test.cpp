#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app_fixture.hpp"
#include "checks/identifier_check_window.hpp"
#include "employees/attachments_dialog.hpp"
#include "employees/employee_search_window.hpp"
#include "employees/webcam_window.hpp"
#include "gui.hpp"
#include "notes/date_dialog.hpp"
#include "notes/export_window.hpp"
#include "notes/note_search_window.hpp"
#include "notes/numbering_dialog.hpp"
#include "notes/open_notes_window.hpp"
#include "ui/help/help_window.hpp"
#include "ui/help/informative_window.hpp"
#include "ui/help/link_text.hpp"
#include "ui/high_contrast.hpp"
#include "ui/widgets/picture.hpp"

namespace quarvesto::testing {
namespace {

QAccessibleInterface* accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// A picture that acts is a button to the keyboard and to assistive
// technology; one that only shows is a graphic nobody tabs to.
TEST(PictureAccess, AnActingPictureIsANamedButtonPressedByKeysAndItsAction) {
  QWidget window;
  auto* acting = new ui::Picture("cmdSalva", QStringLiteral(":/pictures/salva.svg"), {40, 40}, &window);
  acting->makeClickable(QStringLiteral("Salva"));
  auto* shown = new ui::Picture("icoTitolo", QStringLiteral(":/pictures/titolo.svg"), {40, 40}, &window);
  ASSERT_TRUE(showActive(&window));
  QSignalSpy clicks(acting, &ui::Picture::clicked);

  EXPECT_EQ(acting->focusPolicy(), Qt::TabFocus) << "reached by Tab, not by the mouse's click";
  EXPECT_EQ(accessible(acting)->role(), QAccessible::Button);
  EXPECT_EQ(accessible(acting)->text(QAccessible::Name), "Salva");
  EXPECT_EQ(shown->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(accessible(shown)->role(), QAccessible::Graphic);

  acting->setFocus(Qt::TabFocusReason);
  const std::pair<Qt::Key, Qt::KeyboardModifiers> kPresses[] = {
      {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& [key, modifiers] : kPresses) QTest::keyClick(acting, key, modifiers);
  EXPECT_EQ(clicks.size(), 3);
  // A key held down since another window, another key and a disabled picture press nothing.
  QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
  QApplication::sendEvent(acting, &held);
  QTest::keyClick(acting, Qt::Key_A);
  QTest::keyClick(acting, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks.size(), 3);

  QAccessibleActionInterface* actions = accessible(acting)->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.size(), 4);
  acting->setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  QTest::keyClick(acting, Qt::Key_Space);
  EXPECT_EQ(clicks.size(), 4);
}

// A picture with words drawn in it and no name of its own is called by its
// words; one with a name keeps it.
TEST(PictureAccess, APictureIsCalledByTheWordsDrawnInIt) {
  ui::Picture told("imgLogo01", QStringLiteral(":/pictures/stampa_documento.svg"), {200, 200});
  EXPECT_TRUE(accessible(&told)
                  ->text(QAccessible::Name)
                  .startsWith(QStringLiteral("Stampa documento Questa operazione stampa su carta il documento")))
      << accessible(&told)->text(QAccessible::Name).toStdString();
  ui::Picture named("imgLogo", QStringLiteral(":/pictures/logo.svg"), {200, 80});
  named.setAccessibleName(QStringLiteral("Quarvesto"));
  EXPECT_EQ(accessible(&named)->text(QAccessible::Name), "Quarvesto");
}

// A link is a link to assistive technology, followed with Enter, Space or its
// action, and a Tab stop outlined while it has the focus.
TEST(LinkAccess, ALinkIsANamedLinkFollowedByKeysAndItsAction) {
  QWidget window;
  auto* link = new LinkText("lnkWeb", QStringLiteral("www.quarvesto.it"), &window);
  link->resize(200, 30);
  ASSERT_TRUE(showActive(&window));
  QSignalSpy follows(link, &LinkText::clicked);
  EXPECT_EQ(accessible(link)->role(), QAccessible::Link);
  EXPECT_EQ(accessible(link)->text(QAccessible::Name), "www.quarvesto.it");
  EXPECT_EQ(link->focusPolicy(), Qt::TabFocus);

  link->clearFocus();
  const QImage unfocused = link->grab().toImage();
  link->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(link->hasFocus());
  EXPECT_NE(link->grab().toImage(), unfocused) << "the focus is seen";
  QTest::keyClick(link, Qt::Key_Return);
  QTest::keyClick(link, Qt::Key_Space);
  QTest::keyClick(link, Qt::Key_A);
  accessible(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(follows.size(), 3);
}

// The controls of `window` a screen reader cannot name, and the pictures that
// act but are no button to it.
std::vector<std::string> unnamedControls(QWidget* window) {
  std::vector<std::string> found;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    auto* picture = qobject_cast<ui::Picture*>(control);
    const bool acts = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
                      qobject_cast<LinkText*>(control) || (picture && picture->isClickable());
    // What is hidden until it is needed is nobody's to hear yet.
    if (!acts || (control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden())) continue;
    QAccessibleInterface* seen = accessible(control);
    const std::string where = window->objectName().toStdString() + ": " + control->objectName().toStdString();
    if (seen->text(QAccessible::Name).trimmed().isEmpty()) found.push_back(where + " has no name");
    if (picture && seen->role() != QAccessible::Button) found.push_back(where + " is no button");
    if (qobject_cast<LinkText*>(control) && seen->role() != QAccessible::Link) found.push_back(where + " is no link");
  }
  return found;
}

// Every field and every button of the main windows and their dialogs has a
// name a screen reader says, and every picture that acts is a button.
class WindowAccess : public AppTest {};

// The main windows are windows, named by their caption, as the desktop shows them.
TEST_F(WindowAccess, TheMainWindowsAreWindowsNamedByTheirCaption) {
  for (const ui::MainWindow which :
       {ui::MainWindow::Login, ui::MainWindow::Launcher, ui::MainWindow::Notes, ui::MainWindow::Employees}) {
    QAccessibleInterface* seen = accessible(window(which));
    EXPECT_EQ(seen->role(), QAccessible::Window) << window(which)->objectName().toStdString();
    EXPECT_EQ(seen->text(QAccessible::Name).trimmed(), window(which)->windowTitle().trimmed());
  }
}

TEST_F(WindowAccess, EveryControlOfTheMainWindowsHasANameAndEveryActingPictureIsAButton) {
  for (const ui::MainWindow which : {ui::MainWindow::Login, ui::MainWindow::PasswordChange, ui::MainWindow::Launcher,
                                     ui::MainWindow::YearMenu, ui::MainWindow::Notes, ui::MainWindow::Employees})
    EXPECT_EQ(unnamedControls(window(which)), std::vector<std::string>());
}

// The dialogs the main windows open, made as their windows make them.
std::vector<std::unique_ptr<QWidget>> dialogs(const ProgramFolder& folder, TestServices& services) {
  const ui::UiServices ui = services.services();
  const std::filesystem::path notes = folder.noteArchive("2026");
  std::vector<std::unique_ptr<QWidget>> made;
  made.push_back(std::make_unique<TfrmTrovaNote>(nullptr, ui, notes));
  made.push_back(std::make_unique<TfrmRiepAperti>(nullptr, ui, notes));
  made.push_back(std::make_unique<TfrmExpNote>(nullptr, folder, ui, notes));
  made.push_back(std::make_unique<TfrmNumerazione>(nullptr, folder, ui));
  made.push_back(std::make_unique<TfrmTrovaDipendenti>(nullptr, ui, folder.employeeArchive()));
  made.push_back(std::make_unique<TfrmAllegaCartella>(nullptr, folder, ui));
  made.push_back(std::make_unique<TfrmWebCam>(nullptr, ui));
  made.push_back(std::make_unique<TfrmCodFisc>(nullptr, ui, QString()));
  made.push_back(std::make_unique<TfrmIban>(nullptr, ui, QString()));
  made.push_back(std::make_unique<TfrmPartitaIva>(nullptr, ui, QString()));
  made.push_back(std::make_unique<TfrmGuida>(nullptr, folder, services.shell));
  made.push_back(std::make_unique<TfrmInfo>(nullptr, folder, services.shell));
  made.push_back(std::make_unique<TfrmSplash>(nullptr, folder, services.shell));
  made.push_back(std::make_unique<TfrmCalendario>(nullptr, services.clock));
  return made;
}

TEST_F(WindowAccess, EveryControlOfTheDialogsHasANameAndEveryActingPictureIsAButton) {
  const std::vector<std::unique_ptr<QWidget>> kDialogs = dialogs(folder, services);
  for (const auto& dialog : kDialogs) EXPECT_EQ(unnamedControls(dialog.get()), std::vector<std::string>());
  // A criterion is called by its caption, a slot's buttons by their slot.
  const std::tuple<QWidget*, const char*, const char*> kNames[] = {
      {kDialogs[0].get(), "txtDataPar", "Data partenza (gg/mm/aaaa)"},
      {kDialogs[5].get(), "btnSfoglia02", "Sfoglia allegato 2"},
      {kDialogs[5].get(), "btnApri03", "Apri allegato 3"},
      {kDialogs[8].get(), "txtIban", "Controllo IBAN"},
      {kDialogs[3].get(), "txtInizio", "Inizia numerazione da"},
      {kDialogs[10].get(), "txtGuida", "Testo della guida"},
  };
  for (const auto& [dialog, control, name] : kNames)
    EXPECT_EQ(accessible(find(dialog, control))->text(QAccessible::Name), QString::fromUtf8(name)) << control;
}

// In high contrast the field with the focus has a dark outline besides its
// colour; the usual look has none.
TEST_F(WindowAccess, HighContrastOutlinesTheFocusedField) {
  auto* password = find<QLineEdit>(window(ui::MainWindow::Login), "txtPassword");
  ASSERT_TRUE(showActive(window(ui::MainWindow::Login)));
  password->setFocus();
  const auto edge = [password] { return QColor(password->grab().toImage().pixel(0, password->height() / 2)); };
  // The frame round a framed field (as the search criteria have) is dark too, not yellow.
  QWidget* frame = find(window(ui::MainWindow::Login), "effPassword");
  ASSERT_NE(frame, nullptr);
  const auto frameColour = [frame] { return QColor(frame->grab().toImage().pixel(1, 1)); };
  for (const bool on : {true, false}) {
    ui::useHighContrast(on);
    QApplication::processEvents();
    EXPECT_EQ(edge().lightness() < 60, on) << "lightness " << edge().lightness();
    EXPECT_EQ(frameColour().lightness() < 60, on) << "lightness " << frameColour().lightness();
  }
}

// In high contrast a button with the focus has a dark ring round it; the usual
// look has none.
TEST_F(WindowAccess, HighContrastRingsTheFocusedButton) {
  QWidget* login = window(ui::MainWindow::Login);
  auto* button = find<QWidget>(login, "btnCambiaPassword");
  ASSERT_TRUE(showActive(login));
  // Just outside the button's left edge, halfway down.
  const auto beside = [login, button] {
    const QPoint edge = button->mapTo(login, QPoint(-2, button->height() / 2));
    return QColor(login->grab().toImage().pixel(edge));
  };
  for (const bool on : {true, false}) {
    ui::useHighContrast(on);
    button->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(beside().lightness() < 60, on) << "lightness " << beside().lightness();
    find<QWidget>(login, "txtPassword")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_GT(beside().lightness(), 60) << "the ring goes with the focus";
  }
}

// The colour most of a widget's edge has in the picture of its window: what
// its text stands on.
QColor background(const QImage& window, QRect edge) {
  std::map<QRgb, int> seen;
  for (int x = edge.left(); x <= edge.right(); ++x)
    ++seen[window.pixel(x, edge.top())], ++seen[window.pixel(x, edge.bottom())];
  for (int y = edge.top(); y <= edge.bottom(); ++y)
    ++seen[window.pixel(edge.left(), y)], ++seen[window.pixel(edge.right(), y)];
  return QColor(std::max_element(seen.begin(), seen.end(), [](auto a, auto b) { return a.second < b.second; })->first);
}

// The texts of `window` under 4.5:1 against what they stand on.
std::vector<std::string> faintTexts(QWidget* window) {
  std::vector<std::string> found;
  window->show();
  const QImage picture = window->grab().toImage();
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const QColor text = label->palette().color(label->foregroundRole());
    const double ratio = contrast(text, background(picture, QRect(label->mapTo(window, QPoint()), label->size())));
    if (ratio < 4.5)
      found.push_back(window->objectName().toStdString() + ": " + label->objectName().toStdString() + " at " +
                      std::to_string(ratio));
  }
  window->hide();
  return found;
}

// In high contrast every text of every window stands at 4.5:1 or more; the
// usual look, which has some texts under it, stays as it is.
TEST_F(WindowAccess, InHighContrastEveryTextStandsOutAtFourAndAHalfToOne) {
  const std::vector<std::unique_ptr<QWidget>> kDialogs = dialogs(folder, services);
  std::vector<QWidget*> windows;
  for (const ui::MainWindow which : {ui::MainWindow::Login, ui::MainWindow::PasswordChange, ui::MainWindow::Launcher,
                                     ui::MainWindow::YearMenu, ui::MainWindow::Notes, ui::MainWindow::Employees})
    windows.push_back(window(which));
  for (const auto& dialog : kDialogs) windows.push_back(dialog.get());
  std::vector<std::string> usual;
  for (QWidget* shown : windows) std::ranges::move(faintTexts(shown), std::back_inserter(usual));
  EXPECT_FALSE(usual.empty()) << "the usual look is kept";
  ui::useHighContrast(true);
  for (QWidget* shown : windows) EXPECT_EQ(faintTexts(shown), std::vector<std::string>());
  ui::useHighContrast(false);
}

// Fields are named by their captions (the colon left out) or by their row,
// buttons by their table; the hint is the description.
TEST_F(WindowAccess, ControlsAreCalledAsTheFormShowsThem) {
  const struct {
    ui::MainWindow window;
    const char* control;
    const char* name;
  } kNames[] = {
      {ui::MainWindow::Notes, "txtUfficio", "Ufficio emittente"},
      {ui::MainWindow::Notes, "txtImporto02", "Importo pasti"},
      {ui::MainWindow::Notes, "txtCausale05", "Causale riga 5"},
      {ui::MainWindow::Notes, "cmdSalva", "Salva"},
      {ui::MainWindow::Employees, "txtCodFisc", "Codice fiscale"},
      {ui::MainWindow::Employees, "btnIban", "Controlla l'IBAN"},
      {ui::MainWindow::Login, "txtPassword", "Password"},
      {ui::MainWindow::Launcher, "imgApp02", "Gestione note spese"},
      // Words drawn in a picture are told too.
      {ui::MainWindow::Login, "imgLogo", "Quarvesto, dipendenti e note spese"},
      {ui::MainWindow::Launcher, "imgSottotitolo",
       "Archivio dei dipendenti e note spese di trasferta per l'ufficio amministrativo"},
  };
  for (const auto& n : kNames)
    EXPECT_EQ(accessible(find(window(n.window), n.control))->text(QAccessible::Name), QString::fromUtf8(n.name))
        << n.control;
  const QString description =
      accessible(find(window(ui::MainWindow::Notes), "cmdSalva"))->text(QAccessible::Description);
  EXPECT_TRUE(description.startsWith(QStringLiteral("Salva o aggiorna la Nota Spese corrente.")))
      << description.toStdString();
}

}  // namespace
}  // namespace quarvesto::testing
