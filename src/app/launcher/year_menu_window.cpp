/*
 * Shows the menu that picks one year's expense note archive and passes its path to the note
 * window. The tag carries the destination across the close: showEvent writes the launcher's word,
 * a year accepted by "Apri" replaces it with the note window's word, and closeEvent reads it to
 * choose the window to show. The tag must therefore be written before close() is called. The
 * constructor only builds and connects the controls; the year itself is filled in when the window
 * is shown.
 */
#include "app/launcher/year_menu_window.hpp"

#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "app/launcher/launcher_look.hpp"
#include "core/year.hpp"
#include "notes/note_window.hpp"
#include "ui/button_shortcuts.hpp"
#include "ui/caller_words.hpp"
#include "ui/fields/digits_only.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/help/help.hpp"
#include "ui/high_contrast.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

// Both the word showEvent starts the tag with and the one closeEvent compares against, so the two
// cannot drift apart.
const QString kToLauncher = QStringLiteral("avvio");

constexpr const char* kYearField[] = {"txtAnnoPreventivi"};
// Controls are referred to by object name here and in kYearField: a control renamed in the
// constructor has to be renamed in these tables too.
constexpr ui::EnterStep kEnterOrder[] = {{"txtAnnoPreventivi", "btnApriPreventivi"}};

}  // namespace

// The navigator and the note window are held by reference and must outlive this window; the folder
// and the services are members of its own.
TfrmMenuNoteSpese::TfrmMenuNoteSpese(const ProgramFolder& folder, const ui::UiServices& services,
                                     ui::Navigator& navigator, TfrmNoteSpese& notes)
    : folder_(folder),
      services_(services),
      navigator_(navigator),
      notes_(notes),
      tag_(this, kToLauncher),
      txtAnnoPreventivi_(new QLineEdit) {
  setObjectName("TfrmMenuNoteSpese");
  setWindowTitle(QStringLiteral(" Quarvesto - Gestione Note Spese"));
  ui::paintGradientBackground(this);

  txtAnnoPreventivi_->setObjectName("txtAnnoPreventivi");
  txtAnnoPreventivi_->setAccessibleName(QStringLiteral("Anno dell'archivio"));
  txtAnnoPreventivi_->setFont(ui::fieldFont());
  // An upper limit only: a shorter year can still be typed and is left for Year::parse to judge
  // when "Apri" is pressed.
  txtAnnoPreventivi_->setMaxLength(4);
  txtAnnoPreventivi_->setAlignment(Qt::AlignCenter);
  txtAnnoPreventivi_->setFixedSize(110, 40);
  auto* btnApriPreventivi = new QPushButton(QStringLiteral("Apri"));
  btnApriPreventivi->setObjectName("btnApriPreventivi");
  btnApriPreventivi->setMinimumSize(110, 40);
  // The focus is seen on the button, also in the window's own style.
  btnApriPreventivi->setStyleSheet(
      QStringLiteral("QPushButton:focus { border: 2px solid %1; border-radius: 3px; background-color: #F4F8FC; }")
          .arg(QColor(ui::kFocusOutline).name()));
  auto* imgGuida = launcher_look::clickablePicture("imgGuida", "guida.svg", QSize(52, 52), QStringLiteral("Guida"));
  auto* imgEsci = launcher_look::clickablePicture("imgEsci", "esci.svg", QSize(52, 52), QStringLiteral("Esci"));

  auto* yearRow = new QHBoxLayout;
  yearRow->setSpacing(16);
  yearRow->addWidget(launcher_look::label("titAnnoPreventivi", QStringLiteral("Anno:"), 20,
                                          QStringLiteral("font-weight: bold; color: #1B3350;")));
  yearRow->addWidget(txtAnnoPreventivi_);
  yearRow->addWidget(btnApriPreventivi);
  yearRow->addStretch();
  auto* archive = new QVBoxLayout;
  archive->setSpacing(18);
  archive->addStretch();
  archive->addWidget(launcher_look::label(
      "intAnnoPreventivi", QStringLiteral("Archivio Note Spese:"), 13,
      QStringLiteral("background-color: black; color: white; font-weight: bold; padding: 6px 12px;")));
  archive->addLayout(yearRow);
  archive->addStretch();
  auto* body = new QHBoxLayout;
  body->setSpacing(40);
  body->addWidget(launcher_look::picture("imgRicevute", "ricevute.svg", QSize(220, 220)));
  body->addLayout(archive);

  auto* panel = launcher_look::centrePanel("pnlCentrale");
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(56, 28, 56, 36);
  panelLayout->setSpacing(12);
  panelLayout->addWidget(launcher_look::picture("imgTitolo", "titolo_note_spese.svg", QSize(560, 80)), 0,
                         Qt::AlignHCenter);
  panelLayout->addWidget(
      launcher_look::label(
          "lblInfo", QStringLiteral("Utilizzare questo ambiente per compilare, stampare e archiviare le Note Spese."),
          12, QStringLiteral("color: #1B3350;")),
      0, Qt::AlignHCenter);
  panelLayout->addSpacing(12);
  panelLayout->addLayout(body);

  auto* middle = new QHBoxLayout;
  middle->addStretch();
  middle->addWidget(panel);
  middle->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(imgGuida);
  bottom->addStretch();
  bottom->addWidget(launcher_look::picture("imgLogo", "logo.svg", QSize(180, 60)));
  bottom->addStretch();
  bottom->addWidget(imgEsci);
  // The controls were made without a parent. Installing this layout on the window, with the panel
  // and the rows inside it, gives them one, and they are deleted with it.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->addStretch();
  layout->addLayout(middle);
  layout->addStretch();
  layout->addLayout(bottom);
  ui::scrollContentsWhenTooSmall(this);
  ui::openMaximised(this);

  // Help and exit have their keys, also from the year.
  const QKeyCombination kHelp(Qt::Key_F1);
  const QKeyCombination kExit(Qt::CTRL | Qt::Key_Q);
  const QKeyCombination kWindowKeys[] = {kHelp, kExit};
  new ui::DigitsOnly(this, kYearField, kWindowKeys);
  new ui::EnterOrder(this, kEnterOrder);
  connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuNoteSpese::btnApriPreventiviClick);
  connect(imgGuida, &ui::Picture::clicked, this, &TfrmMenuNoteSpese::imgGuidaClick);
  // Closes without touching the tag, so closeEvent finds the launcher's word that showEvent left
  // there.
  connect(imgEsci, &ui::Picture::clicked, this, &QWidget::close);
  pressOnKeys(imgGuida, this, QKeySequence(kHelp));
  pressOnKeys(imgEsci, this, QKeySequence(kExit));
}

// Prepares the menu afresh when the program shows it. A spontaneous event comes from the window
// system, for example when a minimised window is restored; it returns early, so a year being typed
// is kept.
void TfrmMenuNoteSpese::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // Padded with zeros to four digits, base 10: 2024 gives "2024" and 987 would give "0987", so the
  // proposed text has the four digits the warning asks for.
  txtAnnoPreventivi_->setText(QStringLiteral("%1").arg(services_.clock.currentYear(), 4, 10, QChar(u'0')));
  // An earlier "Apri" leaves the note window's word in the tag. Without this reset, leaving the
  // menu the next time would open the notes instead of the launcher.
  tag_.write(kToLauncher);
  txtAnnoPreventivi_->setFocus();
}

// imgEsci, the close box, or "Apri" once it has set the tag.
void TfrmMenuNoteSpese::closeEvent(QCloseEvent* event) {
  // An ignored close event keeps Qt from closing the window; the change of window is left to the
  // navigator. With a word other than the two below, nothing happens and the menu stays open.
  event->ignore();
  // Copied once before any navigation, so both comparisons see the same word even if showing a
  // window were to write the tag.
  const QString word = tag_.word();
  if (word == kToLauncher) navigator_.show(ui::MainWindow::Launcher);
  if (word == ui::caller_words::kNoteWindow) navigator_.show(ui::MainWindow::Notes);
}

// Checks the year, prepares the note window and leaves through close(). A year that does not parse
// changes neither the tag nor the note window, and the menu stays open with the typed text.
void TfrmMenuNoteSpese::btnApriPreventiviClick() {
  const QString year = txtAnnoPreventivi_->text();
  const std::optional<Year> checked = Year::parse(ui::toUtf8(year));
  if (!checked) {
    services_.messages.warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    txtAnnoPreventivi_->setFocus();
    return;
  }
  // The archive and the title are set before close(), because closeEvent runs inside that call and
  // shows the note window at once.
  notes_.setArchiveFile(folder_.noteArchive(*checked));
  notes_.setWindowTitle(QStringLiteral(" Quarvesto - Archivio Note Spese anno ") + year);
  tag_.write(ui::caller_words::kNoteWindow);
  close();
}

void TfrmMenuNoteSpese::imgGuidaClick() {
  showHelp(this, folder_, services_, HelpTopic::ExpenseNotes);
}

}  // namespace quarvesto
