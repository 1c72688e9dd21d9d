#pragma once

#include <QString>
#include <QStringList>

#include "ui/services/ui_services.hpp"

class QWidget;

namespace quarvesto::ui {

// Prints the list a window shows (the note search, the open-notes summary, the
// employee search): its title and its lines, in the order shown, dated by the
// clock, straight to the printer without a preview. The wait cursor stands
// while the pages are laid out and is gone before the print dialog opens.
// Failures as the printing service raises them.
void printSummary(QWidget* parent, const UiServices& services, const QString& title, const QStringList& lines);

}  // namespace quarvesto::ui
