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
// A focus frame drawn whole: nothing of it lies outside the widget it is drawn on.
void expectWholeFrame(QWidget* frame);
// A window in the middle of the screen's free area, within a few pixels.
void expectCentredOnTheScreen(QWidget* window);

}  // namespace quarvesto::testing
