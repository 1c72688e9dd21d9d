/*
 * Gives the small information windows their shared parts and builds two of them, TfrmInfo and
 * TfrmSplash. A derived constructor asks for the pieces it wants (linkRow, closeButton,
 * framedLogo) and places them in its own layout. linkRow also stores the link's command in
 * command_, and a click on the link later reaches lnkWebClick, which opens that command through
 * the shell. The e-mail and web addresses shown come from makerContacts, looked up when the window
 * is built.
 */
#include "ui/help/informative_window.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/version.hpp"
#include "ui/help/link_text.hpp"
#include "ui/help/maker_contacts.hpp"
#include "ui/maker.hpp"
#include "ui/open_url.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

// The link and its picture stand out on a light strip over a dark window.
QFrame* lightStrip(QHBoxLayout* row) {
  // The style names the strip by its object name, so the white background and round corners stay
  // off the widgets inside it. setLayout makes the strip the owner of the row and the parent of
  // its widgets.
  auto* strip = new QFrame;
  strip->setObjectName("pnlLink");
  strip->setStyleSheet(QStringLiteral("QFrame#pnlLink { background-color: white; border-radius: 8px; }"));
  row->setContentsMargins(12, 6, 12, 6);
  strip->setLayout(row);
  return strip;
}

}  // namespace

InformativeWindow::InformativeWindow(QWidget* owner, const char* name, const QString& caption, ui::ShellService& shell)
    : QDialog(owner, ui::kTitleOnlyDialog), shell_(shell) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
}

// The window has a single command_, so it can hold one link: a second call would make both links
// open the later command. The row and its widgets have no parent yet, and the caller has to add
// the row to a layout, which takes them over.
QHBoxLayout* InformativeWindow::linkRow(const char* pictureName, const char* file, const QString& text,
                                        const QString& command) {
  command_ = command;
  auto* picture = new ui::Picture(pictureName, QStringLiteral(":/pictures/%1").arg(QLatin1String(file)), QSize(32, 32));
  auto* lnkWeb = new LinkText("lnkWeb", text);
  lnkWeb->pairWith(picture);
  connect(lnkWeb, &LinkText::clicked, this, &InformativeWindow::lnkWebClick);
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  row->addWidget(picture);
  row->addWidget(lnkWeb);
  return row;
}

// Closing through accept ends a modal exec with the result Accepted. The button is returned
// without a parent, for the caller's layout to adopt.
QPushButton* InformativeWindow::closeButton() {
  auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
  btnChiudi->setObjectName("btnChiudi");
  btnChiudi->setMinimumSize(110, 32);
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
  return btnChiudi;
}

// The size is that of the logo alone. The margins add 16 pixels at each side and 10 above and
// below, so a 240x80 logo needs at least 272x100, plus the border. As in lightStrip, the object
// name in the style keeps the border off the picture inside.
QFrame* InformativeWindow::framedLogo(QSize size) {
  auto* frame = new QFrame;
  frame->setObjectName("pnlLogo");
  frame->setStyleSheet(QStringLiteral("QFrame#pnlLogo { background-color: white; border: 1px solid #9DBFDC; }"));
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(16, 10, 16, 10);
  auto* logo = new ui::Picture("imgLogo", QStringLiteral(":/pictures/logo.svg"), size);
  logo->setAccessibleName(QStringLiteral("Quarvesto, dipendenti e note spese"));
  layout->addWidget(logo, 0, Qt::AlignHCenter);
  return frame;
}

void InformativeWindow::lnkWebClick() {
  TMisc::Open(shell_, command_);
}

TfrmInfo::TfrmInfo(QWidget* owner, const ProgramFolder& folder, ui::ShellService& shell)
    : InformativeWindow(owner, "TfrmInfo", QStringLiteral(" Informazioni su Quarvesto"), shell) {
  ui::paintGradientBackground(this, Qt::white, QColor(0xFFDCE8F3));
  const QString email = makerContacts(folder).email;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 18);
  layout->setSpacing(22);
  layout->addWidget(framedLogo(QSize(360, 120)));
  auto* lblVersione = new QLabel(QStringLiteral("Versione %1").arg(ui::fromUtf8(kVersion)));
  lblVersione->setObjectName("lblVersione");
  layout->addWidget(lblVersione, 0, Qt::AlignHCenter);
  // The link shows the bare address but opens what makerMailLink makes of it.
  QHBoxLayout* bottom = linkRow("imgEmail", "email.svg", email, makerMailLink(email));
  bottom->addStretch();
  bottom->addWidget(closeButton());
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The layout fixes the size now, not when the window is shown: it is
  // centred on the size it will have, and no window manager offers to maximise it.
  adjustSize();
  ui::centreOnScreen(this);
}

TfrmSplash::TfrmSplash(QWidget* owner, const ProgramFolder& folder, ui::ShellService& shell)
    : InformativeWindow(owner, "TfrmSplash", QStringLiteral(" Quarvesto - %1").arg(QString::fromUtf8(maker::kName)),
                        shell) {
  ui::paintGradientBackground(this, QColor(0xFF1B2A3A), QColor(0xFF3A5A7C));
  const QString web = makerContacts(folder).web;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 18);
  layout->setSpacing(18);
  auto* card = new ui::Picture("imgCrediti", QStringLiteral(":/pictures/crediti_grande.svg"), QSize(480, 240));
  // The card's words are drawn: a screen reader is told them.
  card->setAccessibleName(QStringLiteral("Quarvesto, realizzato da Quarvesto Software, www.quarvesto.it"));
  layout->addWidget(card, 0, Qt::AlignHCenter);
  auto* bottom = new QHBoxLayout;
  // The web address serves as both the visible text and the command to open. Only this window
  // wraps its link row in the strip, because its gradient is dark.
  bottom->addWidget(lightStrip(linkRow("imgWeb", "globo.svg", web, web)));
  bottom->addStretch();
  bottom->addWidget(closeButton());
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Applies the fixed size at once, instead of leaving it until the window is first shown.
  adjustSize();
}

}  // namespace quarvesto
