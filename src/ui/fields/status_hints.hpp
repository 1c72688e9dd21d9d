#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <span>

class QLabel;
class QWidget;

namespace quarvesto::ui {

// One row of a window's hint table.
struct ButtonHint {
  const char* button;
  const char* hint;
};

// The status band's text panInfo follows the mouse: over a listed button it
// shows that button's hint; over a text field, or over a control listed as
// `unchanged` (and whatever lies inside it), it keeps its text; over anything
// else (the background, panels, shapes, label pictures) it empties. The text
// panInfo holds at first stays until the first emptying.
//
// Build it once the window's controls exist: it follows the mouse over the
// controls present at that moment.
class StatusHints : public QObject {
  Q_OBJECT
 public:
  StatusHints(QWidget* window, QLabel* panInfo, std::span<const ButtonHint> hints,
              std::span<const char* const> unchanged = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* underMouse);

  QWidget* window_;
  QLabel* panInfo_;
  QHash<const QWidget*, QString> hints_;
  QSet<const QWidget*> unchanged_;
};

}  // namespace quarvesto::ui
