/*
 * Lays out the help window: logo on top, then the title, the scrolling body, and a bottom row with
 * the PDF link and the close button. The constructor leaves a placeholder title and an empty body,
 * so showTopic has to run before the window is shown. It can be called again, since it replaces
 * both texts.
 */
#include "ui/help/help_window.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/qt_text.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

constexpr QSize kClientSize{670, 572};
constexpr QRgb kCrimson = 0xFFDC143C;

QLabel* titleLabel() {
  auto* label = new QLabel(QStringLiteral("Argomento della guida."));
  label->setObjectName("lblTitolo");
  QFont font(QStringLiteral("Arial"), 16, QFont::Bold);
  // Where Arial is not installed, the hint makes Qt choose another sans serif font.
  font.setStyleHint(QFont::SansSerif);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(kCrimson));
  label->setPalette(palette);
  return label;
}

QPlainTextEdit* bodyText() {
  auto* text = new QPlainTextEdit;
  text->setObjectName("txtGuida");
  text->setAccessibleName(QStringLiteral("Testo della guida"));
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A word longer than the line is broken too, so no text runs out past the right edge.
  text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text->setFont(ui::fieldFont(12));
  text->document()->setDocumentMargin(8);
  return text;
}

// The guide's path as the shell gets it: quoted, for a folder with blanks.
QString guideCommand(const ProgramFolder& folder) {
  return QStringLiteral("\"%1\"").arg(ui::fromPath(folder.guide()));
}

}  // namespace

// The title and body are created without a parent; adding them to the window's layout hands them
// to the window, which deletes them.
TfrmGuida::TfrmGuida(QWidget* owner, const ProgramFolder& folder, ui::ShellService& shell)
    : InformativeWindow(owner, "TfrmGuida", QStringLiteral(" Guida all'utilizzo del software"), shell),
      lblTitolo_(titleLabel()),
      txtGuida_(bodyText()) {
  ui::paintGradientBackground(this, Qt::white, QColor(0xFFDCE8F3));
  QHBoxLayout* bottom =
      linkRow("imgPDF", "documento_pdf.svg", QStringLiteral("Visualizza guida in formato PDF"), guideCommand(folder));
  bottom->addStretch();
  bottom->addWidget(closeButton());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 16);
  layout->setSpacing(12);
  layout->addWidget(framedLogo(QSize(240, 80)));
  layout->addWidget(lblTitolo_);
  // The stretch of 1 gives the body the height the other rows leave over.
  layout->addWidget(txtGuida_, 1);
  layout->addLayout(bottom);
  // Size first, then position: centring depends on the final size.
  ui::fixSizeWithinScreen(this, kClientSize);
  ui::centreOnScreen(this);
}

void TfrmGuida::showTopic(HelpTopic topic) {
  lblTitolo_->setText(helpTitle(topic));
  txtGuida_->setPlainText(helpBody(topic));
}

}  // namespace quarvesto
