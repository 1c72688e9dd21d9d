#include "ui/widgets/line_list_model.hpp"

#include <QBrush>
#include <QFont>
#include <algorithm>

#include "core/text.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::ui {

namespace {

// UTF-8 characters are counted by their first bytes.
std::size_t characterCount(const std::string& line) {
  return static_cast<std::size_t>(std::count_if(
      line.begin(), line.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

int LineListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_.lines.size());
}

// Every line in Courier New 12, black, whatever the view's style.
QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      // A line break or a tab inside a field is shown as the printed list shows it.
      return fromUtf8(text::onOneLine(list_.lines[static_cast<std::size_t>(index.row())]));
    case Qt::FontRole:
      return QFont(QStringLiteral("Courier New"), 12);
    case Qt::ForegroundRole:
      return QBrush(Qt::black);
    default:
      return {};
  }
}

void LineListModel::assign(ListLines lines) {
  beginResetModel();
  list_ = std::move(lines);
  widest_ = 0;
  for (const std::string& line : list_.lines) widest_ = std::max(widest_, characterCount(line));
  endResetModel();
}

}  // namespace quarvesto::ui
