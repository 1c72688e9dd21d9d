#include "ui/accessible_windows.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>

namespace quarvesto::ui {

namespace {

// Only the windows named as the program names its windows ("TfrmNoteSpese"):
// a control made before it is put in its window is a window for a moment too.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object) {
  if (!className.startsWith(QLatin1String("quarvesto::")) || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow() || qobject_cast<QDialog*>(widget) || !widget->objectName().startsWith(QLatin1String("Tfrm")))
    return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void exposeMainWindowsAsWindows() {
  static const bool installed = (QAccessible::installFactory(mainWindowAccessible), true);
  Q_UNUSED(installed);
}

}  // namespace quarvesto::ui
