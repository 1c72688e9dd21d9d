/*
 * Opens the identifier checks as modal dialogs. The public functions choose the window class, and
 * showCheck trims the text and runs the dialog. For a tax code field the choice depends on whether
 * the trimmed text is all digits.
 */
#include "checks/check_windows.hpp"

#include <algorithm>

#include "checks/identifier_check_window.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto {

namespace {

// The dialog is a local object: exec() blocks until it is closed, and it is destroyed on return.
// The result of exec() is not passed on.
template <class Window>
void showCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText) {
  Window window(owner, services, ui::trimmed(fieldText));
  window.exec();
}

// all_of is true for an empty range, so without the first test an empty field would open the VAT
// check. Only 0 to 9 count, not the digits of other scripts.
bool digitsOnly(const QString& text) {
  return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

void showTaxCodeCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText) {
  showCheck<TfrmCodFisc>(owner, services, fieldText);
}

void showIbanCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText) {
  showCheck<TfrmIban>(owner, services, fieldText);
}

void showVatCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText) {
  showCheck<TfrmPartitaIva>(owner, services, fieldText);
}

void showTaxCodeFieldCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText) {
  // For example, " 12345 " opens the VAT check and "12A45" the tax code check.
  if (digitsOnly(ui::trimmed(fieldText))) {
    showVatCheck(owner, services, fieldText);
  } else {
    showTaxCodeCheck(owner, services, fieldText);
  }
}

}  // namespace quarvesto
