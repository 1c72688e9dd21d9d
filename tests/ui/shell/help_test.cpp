/*
 * Checks the help, information and credits windows: the texts and keys they show, the links they
 * hand to the shell, and the contacts taken from the settings file. Help opened from the running
 * program is read through readHelp, whose callback works on the modal window while it is still
 * open. The link tests build the windows directly instead and compare the addresses collected in
 * the recording shell's `opened` list, so no browser or mail program is needed. Contacts are
 * written to the settings file first and then read back through the windows, makerContacts or the
 * launcher.
 */
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <set>

#include "core/ini_file.hpp"
#include "core/version.hpp"
#include "employee_fixture.hpp"
#include "ui/help/help_window.hpp"
#include "ui/help/informative_window.hpp"
#include "ui/help/link_text.hpp"
#include "ui/help/maker_contacts.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::testing {
namespace {

const QString kMail = QStringLiteral(
    "mailto:info@quarvesto.it?subject=Software Quarvesto&body=Salve, desidererei avere le seguenti informazioni sul "
    "software in oggetto:");
const QString kWeb = QStringLiteral("https://www.quarvesto.it");

struct ShownHelp {
  QString window;
  QString title;
  QStringList lines;  // the text's lines, as the window shows them
  // Lets two readings be compared whole, window name, title and each line, with a single
  // EXPECT_EQ.
  bool operator==(const ShownHelp&) const = default;
};

// Opens the help with `open`, reads it, runs `alsoDo` on its text and closes
// it with "Chiudi".
ShownHelp readHelp(const std::function<void()>& open, const std::function<void(QPlainTextEdit*)>& alsoDo = {}) {
  ShownHelp shown;
  // All reading happens inside the callback, because the window is gone once closed; only the
  // copies in `shown` outlive it.
  shown.window = onNextModal(open, [&](QWidget* help) {
    shown.title = find<QLabel>(help, "lblTitolo")->text();
    auto* text = find<QPlainTextEdit>(help, "txtGuida");
    // Walks the blocks of the document and not the rows on screen, so a long line that the box
    // wraps still counts as one.
    for (QTextBlock line = text->document()->begin(); line.isValid(); line = line.next()) shown.lines << line.text();
    // The default is an empty std::function, which would throw if it were called.
    if (alsoDo) alsoDo(text);
    // Closing comes last, since `text` belongs to the window and `alsoDo` still works on it.
    QTest::mouseClick(find(help, "btnChiudi"), Qt::LeftButton);
  });
  return shown;
}

std::function<void()> clickOn(QWidget* window, const char* control) {
  // Captures by value, because the action runs after clickOn has returned. Only the pointer to the
  // name is copied, so `control` has to outlive the action, as a string literal does.
  return [=] { QTest::mouseClick(find(window, control), Qt::LeftButton); };
}

// Each call overwrites the pair written before, so a loop can try one pair after another in the
// same folder.
void writeContacts(const ProgramFolder& folder, const std::string& email, const std::string& web) {
  const IniFile settings(folder.settingsFile());
  settings.write("Contatti", "Email", email);
  settings.write("Contatti", "Web", web);
}

// The keys the topic lists are the keys `window` has, on the same buttons.
void expectListedKeys(QWidget* window, HelpTopic topic) {
  std::set<int> listed;
  for (const HelpShortcut& shortcut : helpShortcuts(topic)) {
    listed.insert(shortcut.keys.toCombined());
    const QString keys = QKeySequence(shortcut.keys).toString(QKeySequence::NativeText);
    // The tooltip has to end with the keys in brackets, for example "(Ctrl+N)" where the platform
    // writes them that way.
    EXPECT_TRUE(find(window, shortcut.button)->toolTip().endsWith(QStringLiteral("(%1)").arg(keys)))
        << shortcut.button << " " << keys.toStdString();
  }
  std::set<int> present;
  // Takes the first key combination of each shortcut, which is all there is to compare as long as
  // no shortcut is a sequence of several.
  for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) present.insert(shortcut->key()[0].toCombined());
  // Equality works both ways: a key that is listed but missing from the window fails, and so does
  // a shortcut that the topic leaves out.
  EXPECT_EQ(listed, present);
}

class HelpNotesTest : public NoteWindowTest {};
class HelpEmployeesTest : public EmployeeWindowTest {};
class HelpLauncherTest : public AppTest {};

TEST_F(HelpNotesTest, HelpFromTheNoteWindowAndFromTheYearMenuIsTheSame) {
  const ShownHelp fromNotes = readHelp(clickOn(notes, "cmdGuida"));
  // The way to the year menu leads through the launcher, so the note window is left first.
  press("cmdEsci");
  click(ui::MainWindow::Launcher, "btnApp02");
  const ShownHelp fromYearMenu = readHelp(clickOn(window(ui::MainWindow::YearMenu), "imgGuida"));
  EXPECT_EQ(fromNotes.window, "TfrmGuida");
  EXPECT_EQ(fromNotes.title, "App Gestione Note Spese");
  // Guards the comparison below, as two empty texts would be equal as well.
  EXPECT_GT(fromNotes.lines.size(), 10);
  EXPECT_EQ(fromNotes, fromYearMenu);
}

TEST_F(HelpNotesTest, HelpOpenedAgainIsAFreshWindow) {
  readHelp(clickOn(notes, "cmdGuida"), [](QPlainTextEdit* text) {
    // Leaves a selection and a scrolled position behind, which a window reused for the second
    // opening would still show.
    text->selectAll();
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    // If the text fitted the box, the maximum would be 0 and the check for 0 at the second opening
    // would prove nothing.
    EXPECT_GT(text->verticalScrollBar()->value(), 0) << "the topic is longer than the box";
  });
  EXPECT_TRUE(notes->findChildren<QDialog*>().isEmpty()) << "the window is gone once closed";
  readHelp(clickOn(notes, "cmdGuida"), [](QPlainTextEdit* text) {
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_TRUE(text->isReadOnly());
  });
}

TEST_F(HelpNotesTest, TheNotesTopicListsTheKeysOfTheNoteWindow) {
  expectListedKeys(notes, HelpTopic::ExpenseNotes);
}

TEST_F(HelpEmployeesTest, TheEmployeesTopicListsTheKeysOfTheEmployeeWindow) {
  expectListedKeys(employees, HelpTopic::Employees);
}

TEST(HelpTopicsTest, ParagraphsAreSeparatedByAnEmptyLine) {
  for (HelpTopic topic : kHelpTopics) {
    const HelpText& text = helpText(topic);
    const QString body = helpBody(topic);
    // Paragraphs A and B have to begin the body as "A\r\n\r\nB\r\n": one line end closes A and the
    // second makes the empty line.
    EXPECT_TRUE(body.startsWith(QString::fromUtf8(text.paragraphs[0]) + QStringLiteral("\r\n\r\n") +
                                QString::fromUtf8(text.paragraphs[1]) + QStringLiteral("\r\n")))
        << text.title;
    // The three alternatives find a line feed without its carriage return, a carriage return
    // without its line feed, and three line ends in a row, which would be two empty lines.
    EXPECT_FALSE(body.contains(QRegularExpression(QStringLiteral("[^\\r]\\n|\\r[^\\n]|(\\r\\n){3}")))) << text.title;
  }
  RecordingShell shell;
  TfrmGuida help(nullptr, ProgramFolder("/tmp"), shell);
  // showTopic fills the text box by itself; the window does not have to be shown for the text to
  // be read.
  help.showTopic(HelpTopic::Export);
  // The text box gives its text back with bare line feeds, so the split is on those although the
  // body is built with "\r\n".
  const QStringList lines = find<QPlainTextEdit>(&help, "txtGuida")->toPlainText().split(u'\n');
  const auto paragraphs = helpText(HelpTopic::Export).paragraphs;
  EXPECT_EQ(lines.mid(0, 3), (QStringList{QString::fromUtf8(paragraphs[0]), "", QString::fromUtf8(paragraphs[1])}));
}

TEST(HelpTopicsTest, KeysAreNamedAsOnAnItalianKeyboard) {
  const std::pair<QKeyCombination, const char*> kKeys[] = {
      {Qt::CTRL | Qt::Key_N, "Ctrl+N"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_P, "Ctrl+Maiusc+P"},
      {QKeyCombination(Qt::Key_PageUp), "Pag Su"},
      {QKeyCombination(Qt::Key_PageDown), "Pag Giù"},
      {Qt::CTRL | Qt::Key_End, "Ctrl+Fine"},
      {QKeyCombination(Qt::Key_F1), "F1"},
  };
  for (const auto& [keys, name] : kKeys) EXPECT_EQ(keysText(keys), QString::fromUtf8(name));
  // The line ends on both sides of the entry make sure that it fills a line of its own.
  EXPECT_TRUE(helpBody(HelpTopic::Employees).contains(QStringLiteral("\r\nCtrl+D: duplica la scheda\r\n")));
}

// Gives the tests a folder and a recording shell without starting the application. `temp` has to
// be declared before `folder`, because members are initialised in that order and `folder` is built
// from its path.
class HelpLinksTest : public ::testing::Test {
 protected:
  TempFolder temp;
  ProgramFolder folder{temp.path()};
  RecordingShell shell;
};

TEST_F(HelpLinksTest, PdfLinkHandsTheGuideOfAFolderWithBlanksToTheShell) {
  // The blank in "Programmi aziendali" has to reach the shell as part of one file address, not
  // split it in two.
  const ProgramFolder installed(temp.path() / "Programmi aziendali" / "Quarvesto");
  TfrmGuida help(nullptr, installed, shell);
  ASSERT_TRUE(showActive(&help));
  EXPECT_EQ(help.windowTitle(), " Guida all'utilizzo del software");
  EXPECT_EQ(help.size(), QSize(670, 572));
  EXPECT_EQ(find<QLabel>(&help, "lnkWeb")->text(), "Visualizza guida in formato PDF");
  // The text and the picture are separate controls with the same action, so the two clicks record
  // the same address twice.
  for (const char* control : {"lnkWeb", "imgPDF"}) QTest::mouseClick(find(&help, control), Qt::LeftButton);
  const QUrl guide = QUrl::fromLocalFile(ui::fromPath(installed.root() / "Guida.pdf"));
  EXPECT_EQ(shell.opened, (std::vector{guide, guide}));
}

TEST_F(HelpLinksTest, LinkIsOrangeWhileTheButtonIsHeldOnItOrOnItsPicture) {
  TfrmGuida help(nullptr, folder, shell);
  ASSERT_TRUE(showActive(&help));
  auto* link = find<LinkText>(&help, "lnkWeb");
  // Reads the palette afresh on each call, since pressing and releasing change it.
  const auto colour = [link] { return link->palette().color(QPalette::WindowText).rgba(); };
  EXPECT_EQ(colour(), LinkText::kColour);
  for (const char* control : {"lnkWeb", "imgPDF"}) {
    QWidget* pressed = find(&help, control);
    QTest::mousePress(pressed, Qt::LeftButton);
    EXPECT_EQ(colour(), LinkText::kPressedColour) << control;
    QTest::mouseRelease(pressed, Qt::LeftButton);
    EXPECT_EQ(colour(), LinkText::kColour) << control;
  }
  // Two full clicks, one on the link and one on its picture, give two openings; the press alone
  // opens nothing more.
  EXPECT_EQ(shell.opened.size(), 2u);
  // Released away from the link: no click, and dark blue again.
  QTest::mousePress(link, Qt::LeftButton);
  // The point is relative to the link, so (-20, -20) lies above and to the left of it.
  QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_EQ(colour(), LinkText::kColour);
  EXPECT_EQ(shell.opened.size(), 2u);
}

TEST_F(HelpLinksTest, InformationLinkWritesANewMessageToTheMaker) {
  // makerMailLink puts the address in double quotes, while the address that the shell receives
  // below has none.
  EXPECT_EQ(makerMailLink(QStringLiteral("info@quarvesto.it")), u'"' + kMail + u'"');
  TfrmInfo info(nullptr, folder, shell);
  ASSERT_TRUE(showActive(&info));
  EXPECT_EQ(info.windowTitle(), " Informazioni su Quarvesto");
  EXPECT_EQ(find<QLabel>(&info, "lblVersione")->text(), "Versione " + ui::fromUtf8(kVersion));
  EXPECT_EQ(find<QLabel>(&info, "lnkWeb")->text(), "info@quarvesto.it");
  for (const char* control : {"lnkWeb", "imgEmail"}) QTest::mouseClick(find(&info, control), Qt::LeftButton);
  // kMail contains plain blanks, which the tolerant mode accepts and encodes.
  const QUrl mail(kMail, QUrl::TolerantMode);
  EXPECT_EQ(shell.opened, (std::vector{mail, mail}));
}

TEST_F(HelpLinksTest, CreditsLinkOpensTheMakersSite) {
  TfrmSplash credits(nullptr, folder, shell);
  ASSERT_TRUE(showActive(&credits));
  EXPECT_EQ(credits.windowTitle(), " Quarvesto - Quarvesto Software");
  EXPECT_EQ(find<QLabel>(&credits, "lnkWeb")->text(), kWeb);
  for (const char* control : {"lnkWeb", "imgWeb"}) QTest::mouseClick(find(&credits, control), Qt::LeftButton);
  EXPECT_EQ(shell.opened, (std::vector{QUrl(kWeb), QUrl(kWeb)}));
}

TEST_F(HelpLinksTest, ContactsInTheSettingsFileReplaceTheProgramsOwn) {
  writeContacts(folder, "amministrazione@studio-rossi.it", "http://www.studio-rossi.it/assistenza");
  TfrmInfo info(nullptr, folder, shell);
  TfrmSplash credits(nullptr, folder, shell);
  EXPECT_EQ(find<QLabel>(&info, "lnkWeb")->text(), "amministrazione@studio-rossi.it");
  EXPECT_EQ(find<QLabel>(&credits, "lnkWeb")->text(), "http://www.studio-rossi.it/assistenza");
}

TEST_F(HelpLinksTest, ContactsThatAreNoAddressGiveTheProgramsOwn) {
  const std::pair<const char*, const char*> kBad[] = {
      {"", ""},
      {"info@quarvesto", "www.studio-rossi.it"},
      {"a@b.it?body=x&cc=c@d.it", "file:///etc/passwd"},
      {"\"a@b.it\" --x", "javascript:alert(1)"},
      {"a b@c.it", "https://studio rossi.it"},
      {"mailto:a@b.it", "ftp://studio-rossi.it"},
      {"/usr/bin/xterm", "https://studio-rossi.it\" /c calc"},
      {"C:\\Windows\\calc.exe", "https://"},
  };
  for (const auto& [email, web] : kBad) {
    writeContacts(folder, email, web);
    const MakerContacts contacts = makerContacts(folder);
    EXPECT_EQ(contacts.email, "info@quarvesto.it") << email;
    EXPECT_EQ(contacts.web, kWeb) << web;
  }
}

TEST_F(HelpLauncherTest, SiteOpensTheAddressOfTheSettingsFile) {
  // The empty e-mail does not keep the web address from being used: the two are judged apart.
  writeContacts(folder, "", "https://www.studio-rossi.it");
  logIn(QString::fromLatin1(kPassword));
  click(ui::MainWindow::Launcher, "imgSito");
  EXPECT_EQ(services.shell.opened, (std::vector{QUrl(QStringLiteral("https://www.studio-rossi.it"))}));
}

}  // namespace
}  // namespace quarvesto::testing
