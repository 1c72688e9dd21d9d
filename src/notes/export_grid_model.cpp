/*
 * Holds the export rows behind an editable table and gives them back, edits included, for writing.
 * Grid column 0 is a row number worked out on demand, so every other column is one ahead of its
 * cell in the stored row. Column titles, names and the read-only rule come from the column table.
 */
#include "notes/export_grid_model.hpp"

#include <algorithm>

#include "ui/qt_text.hpp"

namespace quarvesto {

namespace {

constexpr std::size_t kDesignRows = 10;
constexpr int kNumberColumn = 0;

// The export row's cell shown in grid column `column` (1 to 16).
std::size_t cellOf(int column) {
  // Column 1 is cell 0 and column 16 is cell 15. Column 0 must not come here: the subtraction
  // would wrap to a huge index.
  return static_cast<std::size_t>(column - 1);
}

}  // namespace

ExportGridModel::ExportGridModel(QObject* parent) : QAbstractTableModel(parent), rows_(kDesignRows) {}

void ExportGridModel::setRecords(std::vector<ExportRow> read, std::size_t records) {
  beginResetModel();
  // The count is taken before the move empties `read`.
  numbered_ = read.size();
  rows_ = std::move(read);
  // With 12 records and 9 rows read the grid gets 12 rows, the last three empty and without a
  // number.
  rows_.resize(std::max(records, numbered_));
  endResetModel();
}

int ExportGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ExportGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(std::size(kExportColumns));
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (index.column() == kNumberColumn) return row < numbered_ ? QString::number(row + 1) : QString();
  return ui::fromUtf8(rows_[row][cellOf(index.column())]);
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // The number column is read-only, so this test also keeps column 0 away from cellOf().
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  rows_[static_cast<std::size_t>(index.row())][cellOf(index.column())] = ui::toUtf8(value.toString());
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  return kExportColumns[index.column()].readOnly ? shown : shown | Qt::ItemIsEditable;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const ExportColumn& column = kExportColumns[section];
  if (role == Qt::DisplayRole) return QString::fromUtf8(column.header);
  if (role == kColumnNameRole) return QString::fromLatin1(column.name);
  return {};
}

}  // namespace quarvesto
