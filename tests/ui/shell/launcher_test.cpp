/*
 * Checks the launcher, the window that a successful login brings up: its controls, the modal
 * windows its pictures open, the keys that do the same, and the address it hands to the shell. The
 * fixture logs in from its constructor, so each test starts with the launcher shown. Modal windows
 * go through openAndClose, which runs an action, reads the window that comes up, closes it, and
 * then checks that the window behind it is back with no dialog left over.
 */
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "app_fixture.hpp"
#include "gui.hpp"
#include "ui/widgets/picture.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;

class LauncherTest : public AppTest {
 protected:
  LauncherTest() {
    logIn(QString::fromLatin1(kPassword));
    launcher = window(MainWindow::Launcher);
  }

  // Clicks `control` of `on`, closes the modal window it opens with "Chiudi",
  // and returns that window's name and title label.
  std::pair<QString, QString> openAndClose(MainWindow on, const char* control) {
    // Capturing by reference is enough here, as the action runs before this call returns.
    return openAndClose(on, [&] { QTest::mouseClick(find(window(on), control), Qt::LeftButton); });
  }
  // The same, for the window that `open` opens.
  std::pair<QString, QString> openAndClose(MainWindow on, const std::function<void()>& open) {
    QString title;
    const QString name = onNextModal(open, [&](QWidget* modal) {
      // A window without this label leaves the title empty; the information and credits checks use
      // only the name.
      if (auto* label = find<QLabel>(modal, "lblTitolo")) title = label->text();
      QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
    });
    // These checks run after the modal window has closed, so a dialog that is still open or merely
    // hidden fails at the opening that left it behind.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window(on)->findChildren<QDialog*>().isEmpty()) << "the window is deleted once closed";
    EXPECT_EQ(visibleWindow(), on);
    return {name, title};
  }

  QWidget* launcher;
};

TEST_F(LauncherTest, ShowsItsTwoApplicationsMaximised) {
  EXPECT_EQ(launcher->windowTitle(), " Quarvesto");
  // Tests the one bit, because the state may carry other flags too, such as the one for the active
  // window.
  EXPECT_TRUE(launcher->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(find<QPushButton>(launcher, "btnApp01")->text(), "ARCHIVIO DIPENDENTI");
  EXPECT_EQ(find<QPushButton>(launcher, "btnApp02")->text(), "GESTIONE NOTE SPESE");
  for (const char* name :
       {"imgInfo", "imgGuida", "imgApp01", "btnApp01", "imgApp02", "btnApp02", "imgSito", "imgCrediti", "imgEsci"}) {
    QWidget* control = find(launcher, name);
    // Stops the test when a control is missing, since the next line dereferences it.
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor) << name;
  }
  EXPECT_NE(find(launcher, "icoTitolo01"), nullptr);
  EXPECT_NE(find(launcher, "imgSottotitolo"), nullptr);
}

TEST_F(LauncherTest, InformationAndCreditsOpenAsFreshModalWindows) {
  // The second round shows that both windows can be opened again after the first ones were
  // deleted.
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_EQ(openAndClose(MainWindow::Launcher, "imgInfo").first, "TfrmInfo");
    EXPECT_EQ(openAndClose(MainWindow::Launcher, "imgCrediti").first, "TfrmSplash");
  }
}

TEST_F(LauncherTest, HelpPicturesOpenTheirTopics) {
  EXPECT_EQ(openAndClose(MainWindow::Launcher, "imgGuida"),
            std::pair(QStringLiteral("TfrmGuida"), QStringLiteral("Uno sguardo a Quarvesto")));
  click(MainWindow::Launcher, "imgApp02");
  EXPECT_EQ(openAndClose(MainWindow::YearMenu, "imgGuida"),
            std::pair(QStringLiteral("TfrmGuida"), QStringLiteral("App Gestione Note Spese")));
}

// Every picture of the launcher and of the year menu has a key, pressed
// wherever the focus stands.
TEST_F(LauncherTest, EveryPictureHasAKey) {
  // The keys go to the window shown, active again after the dialog before.
  const auto press = [this](QKeyCombination keys) {
    // Returns an action instead of pressing at once, so that openAndClose can be ready for the
    // modal window before the key goes down. `keys` is copied, as the action outlives this call.
    return [this, keys] {
      // Looked up when the action runs, so the same helper serves the launcher and the year menu.
      QWidget* shown = window(visibleWindow());
      shown->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
      // With no widget in focus the window itself receives the key.
      QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : shown;
      QTest::keyClick(at, keys.key(), keys.keyboardModifiers());
    };
  };
  EXPECT_EQ(openAndClose(MainWindow::Launcher, press(QKeyCombination(Qt::Key_F1))).first, "TfrmGuida");
  EXPECT_EQ(openAndClose(MainWindow::Launcher, press(Qt::CTRL | Qt::Key_I)).first, "TfrmInfo");
  EXPECT_EQ(openAndClose(MainWindow::Launcher, press(Qt::CTRL | Qt::Key_R)).first, "TfrmSplash");
  // The site opens no modal window, so the action is called directly and the recorded address is
  // the proof.
  press(Qt::CTRL | Qt::Key_W)();
  EXPECT_EQ(services.shell.opened, (std::vector{QUrl(QStringLiteral("https://www.quarvesto.it"))}));
  click(MainWindow::Launcher, "imgApp02");
  EXPECT_EQ(openAndClose(MainWindow::YearMenu, press(QKeyCombination(Qt::Key_F1))).second, "App Gestione Note Spese");
  // Ctrl+Q goes one step back each time: from the year menu to the launcher, and from the launcher
  // out of the program.
  press(Qt::CTRL | Qt::Key_Q)();
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
  // Made after the first Ctrl+Q, so it counts only what the second one emits.
  QSignalSpy ended(&app, &Application::ended);
  press(Qt::CTRL | Qt::Key_Q)();
  EXPECT_EQ(ended.size(), 1);
}

TEST_F(LauncherTest, SitePictureOpensTheMakersAddressWithTheShell) {
  click(MainWindow::Launcher, "imgSito");
  EXPECT_EQ(services.shell.opened, (std::vector{QUrl(QStringLiteral("https://www.quarvesto.it"))}));
  EXPECT_TRUE(services.messages.shown.empty());
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
}

}  // namespace
}  // namespace quarvesto::testing
