#pragma once

#include <QHash>
#include <QObject>
#include <span>

namespace quarvesto::ui {

// One row of a window's Enter order: Enter in `from` moves the focus to `next`.
struct EnterStep {
  const char* from;
  const char* next;
};

// Enter (or Return) in a listed field moves the focus to the next control of
// the table, which may be a button: the button is never pressed, the field's
// text is unchanged and the key goes no further.
class EnterOrder : public QObject {
  Q_OBJECT
 public:
  EnterOrder(QWidget* window, std::span<const EnterStep> steps);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, QWidget*> next_;
};

}  // namespace quarvesto::ui
