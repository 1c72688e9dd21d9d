#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <span>
#include <string>
#include <utility>

#include "ui/fields/controls.hpp"
#include "ui/fields/field_table.hpp"
#include "ui/qt_text.hpp"

// A record window shows each field of its record in the text field of its
// row of the window's field table; the fields it keeps without showing them
// it holds itself, and hidden labels repeat them.
namespace quarvesto::ui {

// A record field the window keeps without showing, and the hidden label that repeats it.
template <class Record>
using LabelField = std::pair<const char*, std::string Record::*>;

template <class Record>
struct RecordForm {
  std::span<const FieldRow<Record>> fields;
  std::span<const LabelField<Record>> labels = {};
};

// The record as the window holds it: the text fields as they stand, the
// other fields as `kept`.
template <class Record>
Record recordFromFields(const QWidget* window, const RecordForm<Record>& form, const Record& kept = {}) {
  Record record = kept;
  for (const FieldRow<Record>& row : form.fields)
    record.*(row.member) = toUtf8(control<QLineEdit>(window, row.name)->text());
  return record;
}

// Repeats the kept fields of `record` in their hidden labels.
template <class Record>
void showInLabels(QWidget* window, const Record& record, const RecordForm<Record>& form) {
  for (const auto& [name, member] : form.labels) control<QLabel>(window, name)->setText(fromUtf8(record.*member));
}

// Puts every field of `record` into the window.
template <class Record>
void showInFields(QWidget* window, const Record& record, const RecordForm<Record>& form) {
  for (const FieldRow<Record>& row : form.fields) {
    auto* shown = control<QLineEdit>(window, row.name);
    shown->setText(fromUtf8(record.*(row.member)));
    // A long text is read from its beginning.
    shown->setCursorPosition(0);
  }
  showInLabels(window, record, form);
}

}  // namespace quarvesto::ui
