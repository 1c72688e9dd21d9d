#pragma once

#include <QProgressDialog>
#include <cstddef>
#include <memory>

class QWidget;

namespace quarvesto::ui {

// The window "Stampa in corso..." with "Annulla" over `over` while a report of
// many pages is printed, from its first page painted until the object is gone;
// shorter reports print without it.
class PrintProgress {
 public:
  // Reports of this many pages or more show the window.
  static constexpr std::size_t kFromPages = 10;

  PrintProgress(QWidget* over, std::size_t pages);

  // Shows how many pages are painted and lets the window take the user's
  // click; false once "Annulla" has been pressed.
  bool advance(std::size_t painted);

 private:
  std::unique_ptr<QProgressDialog> window_;
};

}  // namespace quarvesto::ui
