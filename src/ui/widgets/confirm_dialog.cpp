/*
 * Builds a fixed-size dialog around a piece of work handed in by the caller and turns the outcome
 * into the dialog's result. The confirming button runs the work synchronously; normal completion
 * accepts, while a report, file or print failure is logged, warned about and rejected. A failure
 * that comes later, from an open preview, goes through the callback made by warnOver() instead.
 */
#include "ui/widgets/confirm_dialog.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/io_error.hpp"
#include "reports/report_template.hpp"
#include "ui/access_failure.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::ui {

namespace {

constexpr QRgb kTop = 0xFF427AA8;
constexpr int kMargin = 12;
constexpr int kPanelPadding = 6;
// The client area less the margins, the panel's padding and frame, the button row.
constexpr QSize kIllustration{326, 203};
// Part of the sum behind 203: a height of 287 less 24 of margins, 12 of spacing, these 34, 12 of
// padding and 2 of border.
constexpr int kButtonHeight = 34;

QPushButton* button(const char* name, const QString& text, int width) {
  auto* result = new QPushButton(text);
  result->setObjectName(QString::fromLatin1(name));
  result->setFixedSize(width, kButtonHeight);
  return result;
}

}  // namespace

ConfirmDialog::ConfirmDialog(QWidget* owner, MessageService& messages, const ConfirmLook& look,
                             std::function<void()> work)
    : QDialog(owner, kTitleOnlyDialog), messages_(messages), failureMessage_(look.failure), work_(std::move(work)) {
  setObjectName(QString::fromLatin1(look.name));
  setWindowTitle(look.caption);
  paintGradientBackground(this, QColor::fromRgba(kTop));

  auto* shpSfondo = new QFrame;
  // The style below selects by this name, so the border stays off the picture inside; rename both
  // together.
  shpSfondo->setObjectName("shpSfondo");
  shpSfondo->setStyleSheet(
      QStringLiteral("#shpSfondo { background: white; border: 1px solid #2C5477; border-radius: 6px; }"));
  auto* panel = new QVBoxLayout(shpSfondo);
  panel->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
  panel->addWidget(new Picture("imgLogo01", look.illustration, kIllustration), 0, Qt::AlignCenter);

  auto* btnStampa = button("btnStampa", look.confirm, 160);
  btnStampa->setDefault(true);
  auto* btnAnnulla = button("btnAnnulla", QStringLiteral("Annulla"), 110);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnStampa);
  buttons->addWidget(btnAnnulla);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kMargin);
  layout->addWidget(shpSfondo);
  layout->addLayout(buttons);
  fixSizeWithinScreen(this, kClientSize);

  connect(btnStampa, &QPushButton::clicked, this, &ConfirmDialog::btnStampaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void ConfirmDialog::btnStampaClick() {
  // Other exception types pass through, and then neither accept() nor reject() runs.
  try {
    work_();
  } catch (const reports::ReportError& failure) {
    return fail(failure);
  } catch (const IoError& failure) {
    return fail(failure);
  } catch (const PrintError& failure) {
    return fail(failure);
  }
  accept();
}

PrintFailed ConfirmDialog::warnOver(const QString& message) {
  // Captures the service by reference and the text by copy, never `this`: the callback may outlive
  // the dialog but not the message service.
  return [&messages = messages_, message](QWidget* preview, const std::exception& failure) {
    logFailure(preview, failure);
    messages.warning(preview, message);
  };
}

void ConfirmDialog::fail(const std::exception& failure) {
  logFailure(this, failure);
  messages_.warning(this, failureMessage_);
  reject();
}

}  // namespace quarvesto::ui
