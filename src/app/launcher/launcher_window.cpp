/*
 * Shows the start page that leads to the two archives, the help, the information, the credits and
 * the producer's site. The constructor builds the page, sets its tab order and keys, and connects
 * pictures and buttons to the handlers. The archive handlers ask the navigator for another window,
 * while the dialogs run modally over this one. Leaving goes through closeEvent, which passes the
 * end of the program to the navigator.
 */
#include "app/launcher/launcher_window.hpp"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/launcher/launcher_look.hpp"
#include "ui/button_shortcuts.hpp"
#include "ui/help/help.hpp"
#include "ui/help/informative_window.hpp"
#include "ui/help/maker_contacts.hpp"
#include "ui/open_url.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

// Stacks a picture over its button. The column has no owner until the caller adds it to another
// layout.
QVBoxLayout* application(ui::Picture* image, QPushButton* button) {
  auto* column = new QVBoxLayout;
  column->setSpacing(14);
  column->addWidget(image, 0, Qt::AlignHCenter);
  column->addWidget(button, 0, Qt::AlignHCenter);
  return column;
}

}  // namespace

TfrmAvvio::TfrmAvvio(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : folder_(folder), services_(services), navigator_(navigator) {
  setObjectName("TfrmAvvio");
  setWindowTitle(QStringLiteral(" Quarvesto"));
  ui::paintGradientBackground(this);

  // The pictures and buttons start without a parent; the layouts below hand them to the window,
  // the panel or the band.
  auto* imgInfo = launcher_look::clickablePicture("imgInfo", "info.svg", QSize(52, 52), QStringLiteral("Informazioni"));
  auto* imgGuida = launcher_look::clickablePicture("imgGuida", "guida.svg", QSize(52, 52), QStringLiteral("Guida"));
  auto* imgApp01 = launcher_look::clickablePicture("imgApp01", "dipendenti.svg", QSize(300, 220),
                                                   QStringLiteral("Archivio dipendenti"));
  auto* btnApp01 = launcher_look::captionButton("btnApp01", QStringLiteral("ARCHIVIO DIPENDENTI"));
  auto* imgApp02 = launcher_look::clickablePicture("imgApp02", "note_spese.svg", QSize(300, 220),
                                                   QStringLiteral("Gestione note spese"));
  auto* btnApp02 = launcher_look::captionButton("btnApp02", QStringLiteral("GESTIONE NOTE SPESE"));
  auto* imgSito =
      launcher_look::clickablePicture("imgSito", "sito.svg", QSize(380, 40), QStringLiteral("Sito del produttore"));
  auto* imgCrediti =
      launcher_look::clickablePicture("imgCrediti", "crediti.svg", QSize(44, 44), QStringLiteral("Riconoscimenti"));
  auto* imgEsci = launcher_look::clickablePicture("imgEsci", "esci.svg", QSize(44, 44), QStringLiteral("Esci"));

  auto* corners = new QHBoxLayout;
  corners->addWidget(imgInfo);
  corners->addStretch();
  corners->addWidget(imgGuida);

  auto* applications = new QHBoxLayout;
  applications->setSpacing(90);
  applications->addLayout(application(imgApp01, btnApp01));
  applications->addLayout(application(imgApp02, btnApp02));
  auto* panel = launcher_look::centrePanel("pnlCentrale");
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(56, 28, 56, 40);
  panelLayout->setSpacing(10);
  auto* title = launcher_look::picture("icoTitolo01", "titolo.svg", QSize(520, 96));
  // The title and subtitle are drawn as pictures, so their words reach a screen reader only
  // through these names.
  title->setAccessibleName(QStringLiteral("Quarvesto"));
  auto* subtitle = launcher_look::picture("imgSottotitolo", "sottotitolo.svg", QSize(640, 34));
  subtitle->setAccessibleName(
      QStringLiteral("Archivio dei dipendenti e note spese di trasferta per l'ufficio amministrativo"));
  panelLayout->addWidget(title, 0, Qt::AlignHCenter);
  panelLayout->addWidget(subtitle, 0, Qt::AlignHCenter);
  panelLayout->addSpacing(26);
  panelLayout->addLayout(applications);

  auto* band = launcher_look::bottomBand("pnlFondo");
  auto* bandLayout = new QHBoxLayout(band);
  bandLayout->setContentsMargins(20, 8, 20, 8);
  bandLayout->addWidget(imgCrediti);
  // The equal stretches centre the site picture; it sits in the middle of the band because the
  // pictures at both ends have the same size, 44 x 44.
  bandLayout->addStretch();
  bandLayout->addWidget(imgSito);
  bandLayout->addStretch();
  bandLayout->addWidget(imgEsci);

  auto* middle = new QHBoxLayout;
  middle->addStretch();
  middle->addWidget(panel);
  middle->addStretch();
  auto* layout = new QVBoxLayout(this);
  // Without margins the band reaches the window's edges; the top row brings its own margins
  // instead.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QVBoxLayout;
  top->setContentsMargins(20, 16, 20, 0);
  top->addLayout(corners);
  layout->addLayout(top);
  layout->addStretch();
  layout->addLayout(middle);
  layout->addStretch();
  layout->addWidget(band);
  ui::scrollContentsWhenTooSmall(this);
  ui::openMaximised(this);
  // The two archives first, then the pictures as they stand; the focus starts on the first archive.
  QWidget* const order[] = {btnApp01, btnApp02, imgInfo, imgGuida, imgApp01, imgApp02, imgCrediti, imgSito, imgEsci};
  // Each call links one widget to the one before it, so the chain must be built from front to
  // back: btnApp02 after btnApp01, then imgInfo after btnApp02. The widgets must already share
  // this window, which is why this follows the layouts.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  btnApp01->setFocus();
  // Keys for the pictures that have no caption button beside them; the two archives are reached
  // from the keyboard through their buttons.
  const std::pair<ui::Picture*, QKeyCombination> kKeys[] = {
      {imgGuida, QKeyCombination(Qt::Key_F1)}, {imgInfo, Qt::CTRL | Qt::Key_I}, {imgCrediti, Qt::CTRL | Qt::Key_R},
      {imgSito, Qt::CTRL | Qt::Key_W},         {imgEsci, Qt::CTRL | Qt::Key_Q},
  };
  for (const auto& [picture, keys] : kKeys) pressOnKeys(picture, this, QKeySequence(keys));

  connect(imgInfo, &ui::Picture::clicked, this, &TfrmAvvio::imgInfoClick);
  connect(imgGuida, &ui::Picture::clicked, this, &TfrmAvvio::imgGuidaClick);
  connect(imgApp01, &ui::Picture::clicked, this, &TfrmAvvio::imgApp01Click);
  // An archive's button and picture share one handler, so both always lead to the same window.
  connect(btnApp01, &QPushButton::clicked, this, &TfrmAvvio::imgApp01Click);
  connect(imgApp02, &ui::Picture::clicked, this, &TfrmAvvio::imgApp02Click);
  connect(btnApp02, &QPushButton::clicked, this, &TfrmAvvio::imgApp02Click);
  connect(imgSito, &ui::Picture::clicked, this, &TfrmAvvio::imgSitoClick);
  connect(imgCrediti, &ui::Picture::clicked, this, &TfrmAvvio::imgCreditiClick);
  // Closing the window, rather than calling the navigator here, sends this picture down the same
  // path as the close box.
  connect(imgEsci, &ui::Picture::clicked, this, &QWidget::close);
}

// imgEsci, the close box or the system menu: the program ends.
void TfrmAvvio::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the window itself; Application::endApplication hides
  // the windows and emits ended. Hiding sends no close event, so this is not entered again.
  event->ignore();
  navigator_.endApplication();
}

void TfrmAvvio::imgInfoClick() {
  // The dialog is a temporary that lives until exec returns, so each click opens a fresh one.
  TfrmInfo(this, folder_, services_.shell).exec();
}

void TfrmAvvio::imgGuidaClick() {
  showHelp(this, folder_, services_, HelpTopic::Overview);
}

void TfrmAvvio::imgApp01Click() {
  // Application::show makes the window on first use and hides this one, which stays alive for the
  // way back.
  navigator_.show(ui::MainWindow::Employees);
}

void TfrmAvvio::imgApp02Click() {
  // The expense notes are entered through the year menu, not opened directly.
  navigator_.show(ui::MainWindow::YearMenu);
}

void TfrmAvvio::imgSitoClick() {
  // The address is looked up at each click rather than kept from the construction of the window.
  TMisc::Open(services_.shell, makerContacts(folder_).web);
}

void TfrmAvvio::imgCreditiClick() {
  TfrmSplash(this, folder_, services_.shell).exec();
}

}  // namespace quarvesto
