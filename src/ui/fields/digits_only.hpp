#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <span>

namespace quarvesto::ui {

// The key filter of the numeric fields: the digits '0' to '9', Backspace,
// Delete, Left and Right reach the field, and Enter goes on to the Enter
// order, Esc to the window; every other key press (Tab, Home, End, shortcuts such as Ctrl+V
// included) is swallowed. Text put in by other means (the mouse's paste) is
// not filtered. The window's own `windowKeys` are left to the window.
class DigitsOnly : public QObject {
  Q_OBJECT
 public:
  DigitsOnly(QWidget* window, std::span<const char* const> fields, std::span<const QKeyCombination> windowKeys = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QKeyCombination> windowKeys_;
};

}  // namespace quarvesto::ui
