#pragma once

#include <QString>
#include <QStringList>

class QListView;
class QWidget;

// Reading and driving the list of a list window (the searches, the open notes).
namespace quarvesto::testing {

QListView* list(QWidget* window);
// The lines the list shows, in order.
QStringList lines(QWidget* window);
QString countLine(QWidget* window);
// The selected line, -1 for none.
int selectedRow(QWidget* window);
// Clicks line `row`, then double-clicks it, as a user does.
void doubleClickLine(QWidget* window, int row);
void clickButton(QWidget* window, const char* name);

}  // namespace quarvesto::testing
