#pragma once

#include <QHash>
#include <QObject>
#include <span>

class QLineEdit;

namespace quarvesto {

// One read-only field of the note window. Backspace or Delete empties it; in a
// date field every other key that reaches it asks for the date dialog, except
// Enter (the Enter order), Tab (the focus moves) and a modifier pressed alone.
struct ReadOnlyField {
  const char* name;
  bool asksForDate;
};

class ReadOnlyKeys : public QObject {
  Q_OBJECT
 public:
  ReadOnlyKeys(QWidget* window, std::span<const ReadOnlyField> fields);

 signals:
  void dateWanted(QLineEdit* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, bool> asksForDate_;
};

}  // namespace quarvesto
