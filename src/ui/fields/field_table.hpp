#pragma once

#include <QRgb>
#include <QString>
#include <Qt>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/record.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/field_colours.hpp"

class QLineEdit;

// One table row per text field of a window; the Enter order, the colours, the
// key filters, the widths and the save checks are read off the table.
namespace quarvesto::ui {

// What a field does besides holding text; a field may have several roles.
enum FieldRole : unsigned {
  kPlain = 0,
  kReadOnly = 1u << 0,     // not typed into: Backspace and Delete empty it
  kDate = 1u << 1,         // read-only; any other key asks for the date dialog
  kAmount = 1u << 2,       // digits and comma; normalised when left and when saved
  kUpperCase = 1u << 3,    // trimmed and upper-cased while typed
  kDigitsOnly = 1u << 4,   // digits only
  kNoHighlight = 1u << 5,  // keeps its colour while it has the focus
  kFitsWidth = 1u << 6,    // as wide as its capacity of digits, no wider
  kTrimmed = 1u << 7,      // trimmed while typed, case kept
};

// The caption beside a field: a label ("lbl...") or a caption in capitals ("ico...").
struct FieldLabel {
  const char* name = nullptr;
  const char* text = nullptr;
};

// Where a field stands in a form laid out in grids: the grid (from 1, top
// down), its row and column there, and the columns it spans. Its caption, when
// it has one, stands in the column before.
struct GridCell {
  int grid = 0;
  int row = 0;
  int column = 0;
  int span = 1;
  Qt::Alignment alignment = {};
};

template <class Record>
struct FieldRow {
  const char* name;                         // the text field, "txt" + the record field's name
  std::string Record::*member = nullptr;    // the record field it shows
  FieldLabel label = {};                    // its caption, when it has one of its own
  const char* spoken = nullptr;             // what a screen reader calls it without a caption ("Importo pasti")
  QRgb normal = colours::kWhite;            // its colour without the focus
  Qt::Alignment alignment = Qt::AlignLeft;  //
  unsigned roles = kPlain;                  //
  const char* mandatory = nullptr;          // the warning of a save that finds it empty
  const char* next = nullptr;               // where Enter goes; the next row when null
  const char* dateWord = nullptr;           // the date dialog's caller tag, for a date field
  // Where the field stands in a form laid out in lines: the form's line (from
  // 1, top down) and its share of the room the line's fitted fields leave...
  int line = 0;
  int stretch = 1;
  // ...or in a form laid out in grids.
  GridCell cell = {};

  bool is(FieldRole role) const { return (roles & role) != 0; }
  // Its name to assistive technology: its caption without the colon, or what it is called without one.
  QString accessibleName() const {
    if (spoken) return QString::fromUtf8(spoken);
    QString caption = QString::fromUtf8(label.text ? label.text : "").trimmed();
    while (caption.endsWith(u':')) caption = caption.chopped(1).trimmed();
    return caption;
  }
};

// The stored capacity of the row's record field, in characters.
template <class Record>
std::size_t capacityOf(const FieldRow<Record>& row) {
  for (const auto& recordField : Record::kFields)
    if (recordField.member == row.member) return recordField.capacity;
  return 0;
}

template <class Record>
const FieldRow<Record>* rowNamed(std::span<const FieldRow<Record>> rows, std::string_view name) {
  for (const auto& row : rows)
    if (name == row.name) return &row;
  return nullptr;
}

template <class Record>
std::vector<const char*> namesWith(std::span<const FieldRow<Record>> rows, FieldRole role) {
  std::vector<const char*> names;
  for (const auto& row : rows)
    if (row.is(role)) names.push_back(row.name);
  return names;
}

template <class Record>
std::vector<FieldColour> colourTable(std::span<const FieldRow<Record>> rows) {
  std::vector<FieldColour> table;
  for (const auto& row : rows) table.push_back({row.name, row.normal, !row.is(kNoHighlight)});
  return table;
}

// Enter goes from each row to the next one (or to its `next`), from the last back to the first.
template <class Record>
std::vector<EnterStep> enterSteps(std::span<const FieldRow<Record>> rows) {
  std::vector<EnterStep> steps;
  for (std::size_t i = 0; i < rows.size(); ++i)
    steps.push_back({rows[i].name, rows[i].next ? rows[i].next : rows[(i + 1) % rows.size()].name});
  return steps;
}

// A text field the window works with by itself, and the member of its
// controls that holds it.
template <class Controls>
struct HeldField {
  const char* name;
  QLineEdit* Controls::*member;
};

// Every held field is a row of `fields`.
template <class Record, class Controls>
constexpr bool heldFieldsExist(std::span<const FieldRow<Record>> fields, std::span<const HeldField<Controls>> held) {
  for (const HeldField<Controls>& h : held) {
    bool found = false;
    for (const FieldRow<Record>& row : fields) found = found || std::string_view(row.name) == h.name;
    if (!found) return false;
  }
  return true;
}

// Puts the field just made for `row` into its member of `controls`, when it is held.
template <class Controls>
void holdField(Controls& controls, std::span<const HeldField<Controls>> held, const char* row, QLineEdit* made) {
  for (const HeldField<Controls>& h : held)
    if (std::string_view(h.name) == row) controls.*(h.member) = made;
}

}  // namespace quarvesto::ui
