/*
 * Feeds text lines to Qt views: assign replaces the whole content, and rowCount and data answer
 * from it.
 */
#include "app/base/widgets/line_list_model.hpp"

#include <QBrush>
#include <QFont>

#include "app/base/qt_text.hpp"

namespace quarvesto::ui {

int LineListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is itself a line, and lines have no children.
  return parent.isValid() ? 0 : static_cast<int>(list_.lines.size());
}

// Every line in Courier New 12, black, whatever the view's style.
QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return fromUtf8(list_.lines[static_cast<std::size_t>(index.row())]);
    case Qt::FontRole:
      return QFont(QStringLiteral("Courier New"), 12);
    case Qt::ForegroundRole:
      return QBrush(Qt::black);
    default:
      return {};
  }
}

void LineListModel::assign(ListLines lines) {
  // The reset brackets the swap, so that views drop indexes into the old lines.
  beginResetModel();
  list_ = std::move(lines);
  endResetModel();
}

}  // namespace quarvesto::ui
