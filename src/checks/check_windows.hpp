#pragma once

#include <QString>

#include "ui/services/ui_services.hpp"

class QWidget;

// How the note and employee windows open the identifier checks. Each opens a
// fresh modal check window owned by `owner` on the caller field's text,
// trimmed at both ends, and returns once the window is closed. Nothing goes
// back into the caller's field.
namespace quarvesto {

void showTaxCodeCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText);
void showIbanCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText);
void showVatCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText);

// The check button of a tax code field: a text made of digits only is a VAT
// number and opens the VAT check; any other text, the empty one included,
// opens the tax code check.
void showTaxCodeFieldCheck(QWidget* owner, const ui::UiServices& services, const QString& fieldText);

}  // namespace quarvesto
