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
// row of the window's field table, and the fields it does not show in hidden
// labels.
namespace quarvesto::ui {

// A record field held in a hidden label of the window.
template <class Record>
using LabelField = std::pair<const char*, std::string Record::*>;

template <class Record>
struct RecordForm {
  std::span<const FieldRow<Record>> fields;
  std::span<const LabelField<Record>> labels = {};
};

// The record as the window holds it, texts as they stand.
template <class Record>
Record recordFromFields(const QWidget* window, const RecordForm<Record>& form) {
  Record record;
  for (const FieldRow<Record>& row : form.fields)
    record.*(row.member) = toUtf8(control<QLineEdit>(window, row.name)->text());
  for (const auto& [name, member] : form.labels) record.*member = toUtf8(control<QLabel>(window, name)->text());
  return record;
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
  for (const auto& [name, member] : form.labels) control<QLabel>(window, name)->setText(fromUtf8(record.*member));
}

}  // namespace quarvesto::ui
