#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <string>
#include <vector>

namespace quarvesto::ui {

// The lines of a list, each with the position of the record it was built from.
struct ListLines {
  std::vector<std::string> lines;
  std::vector<std::size_t> positions;

  // Room for `count` lines, so that a long list is not moved as it grows.
  void reserve(std::size_t count) {
    lines.reserve(count);
    positions.reserve(count);
  }
  void add(std::string line, std::size_t position) {
    lines.push_back(std::move(line));
    positions.push_back(position);
  }
};

// What a list window shows. The lines stay in core's UTF-8 and become Qt text
// only when painted, so a list of 100,000 lines costs its bytes and no more.
class LineListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void assign(ListLines lines);
  const std::vector<std::string>& lines() const { return list_.lines; }
  std::size_t positionAt(int row) const { return list_.positions.at(static_cast<std::size_t>(row)); }
  // The number of characters of the longest line.
  std::size_t widestLine() const { return widest_; }

 private:
  ListLines list_;
  std::size_t widest_ = 0;
};

}  // namespace quarvesto::ui
