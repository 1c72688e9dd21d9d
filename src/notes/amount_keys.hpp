#pragma once

#include <QObject>
#include <span>

namespace quarvesto {

// The key filter of the amount fields: the digits, the comma, Backspace,
// Delete, Left and Right reach the field; Enter goes on to the Enter order and
// Tab moves the focus; every other key press (Home, End, the minus sign, the
// full stop, shortcuts such as Ctrl+V and the window's own) is swallowed. At most `typedLimit`
// characters can be typed, while the text a field is given may be longer (a
// normalised amount of twelve digits). Text put in by the mouse is not filtered.
class AmountKeys : public QObject {
  Q_OBJECT
 public:
  AmountKeys(QWidget* window, std::span<const char* const> fields, int typedLimit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int typedLimit_;
};

}  // namespace quarvesto
