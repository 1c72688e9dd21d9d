#include "ui/services/print_progress.hpp"

namespace quarvesto::ui {

PrintProgress::PrintProgress(QWidget* over, std::size_t pages) {
  if (pages < kFromPages) return;
  window_ = std::make_unique<QProgressDialog>(QStringLiteral("Stampa in corso..."), QStringLiteral("Annulla"), 0,
                                              static_cast<int>(pages), over);
  window_->setObjectName("dlgStampaInCorso");
  window_->setWindowTitle(QStringLiteral("Stampa"));
  // Modal, so that advancing lets the window take the click on "Annulla".
  window_->setWindowModality(Qt::ApplicationModal);
  // It stays up after the last page while the document is handed over.
  window_->setAutoClose(false);
  window_->setAutoReset(false);
  // Shown with the first page painted, whatever the time it takes.
  window_->setMinimumDuration(0);
  window_->setValue(0);
}

bool PrintProgress::advance(std::size_t painted) {
  if (!window_) return true;
  window_->setValue(static_cast<int>(painted));
  return !window_->wasCanceled();
}

}  // namespace quarvesto::ui
