#pragma once

#include <QDialog>
#include <exception>
#include <functional>

#include "ui/services/message_service.hpp"
#include "ui/services/printing_service.hpp"

namespace quarvesto::ui {

// What tells one confirmation dialog from another.
struct ConfirmLook {
  const char* name;      // the dialog's object name
  QString caption;       //
  QString illustration;  // the picture holding the heading and the instructions
  QString confirm;       // the text of btnStampa
  QString failure;       // the warning shown when the work fails
};

// The small dialog that asks before printing or previewing: an illustration
// (imgLogo01) on a white panel (shpSfondo), the confirming button btnStampa and
// "Annulla". Confirming runs the work while the dialog is still open, shows the
// failure warning when the work fails, and closes the dialog either way;
// "Annulla" closes it without running anything.
class ConfirmDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{364, 287};

  ConfirmDialog(QWidget* owner, MessageService& messages, const ConfirmLook& look, std::function<void()> work);

 protected:
  // For a preview's print: logs the failure and shows `message` as a warning
  // over the preview; it needs only the message service, not this dialog.
  PrintFailed warnOver(const QString& message);

 private slots:
  void btnStampaClick();

 private:
  void fail(const std::exception& failure);

  MessageService& messages_;
  QString failureMessage_;
  std::function<void()> work_;
};

}  // namespace quarvesto::ui
