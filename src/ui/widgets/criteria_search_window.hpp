#pragma once

#include <QDialog>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive_file.hpp"
#include "core/record_list.hpp"
#include "core/search.hpp"
#include "ui/caller_tag.hpp"
#include "ui/services/ui_services.hpp"
#include "ui/widgets/line_list_page.hpp"

class QLabel;
class QStackedLayout;

namespace quarvesto::ui {

// One criterion box of a search window: its field, the yellow frame that
// shows its focus, the caption above it, and whether it spans both columns
// (the others stand two to a row, in the order of the table).
struct CriterionBox {
  const char* field;
  const char* frame;
  const char* label;
  bool wide = false;
};

// Each box searches the record field that core's list of criteria has at its
// place: the box txtX stands where the list has X.
constexpr bool boxesMatchCriteria(std::span<const CriterionBox> boxes, std::span<const std::string_view> criteria) {
  if (boxes.size() != criteria.size()) return false;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::string_view field = boxes[i].field;
    if (!field.starts_with("txt") || field.substr(3) != criteria[i]) return false;
  }
  return true;
}

// What differs between the search windows.
struct SearchLook {
  const char* name;
  QString caption;
  QString explanation;      // imgSpiega, beside the magnifier picture...
  const char* pictureName;  // ...named so
  std::span<const CriterionBox> boxes;
  LineListLook results;
  QString countFormat;     // the count line, %1 the number of lines
  QStringList takingTags;  // the caller tags whose double-click takes the record
};

// A search window: the criteria page (panAvvio: the boxes with their focus
// frames and Enter ring, "Cerca" with its busy text, "Chiudi") and the results
// page (panContainer, a LineListPage). A chosen line closes the window; its
// record is taken when the caller's tag is one of the look's. The window only
// reads its archive, through search().
class CriteriaSearchWindow : public QDialog {
  Q_OBJECT
 public:
  CriteriaSearchWindow(QWidget* owner, const UiServices& services, const SearchLook& look);

  void writeTag(const QString& word);
  // After exec(): the record of the chosen line, when the caller's tag asks for it.
  std::optional<std::size_t> chosenRecord() const { return chosen_; }

 protected:
  // The lines of the records that the criteria (the boxes' texts as typed, in
  // the order of the look) select, and how many criteria are in force.
  // Raises IoError when the archive cannot be read.
  virtual ListLines search(const std::vector<std::string>& criteria, std::size_t& inForce) const = 0;
  // The access message of the window's family.
  virtual QString accessMessage() const = 0;

  // What search() gives for an archive whose records the boxes search, each
  // box the field `fields` names at its place: the lines of the list.
  template <class Record>
  static ListLines searchArchive(const Archive<Record>& archive, std::span<const std::string_view> fields,
                                 const std::vector<std::string>& criteria, std::size_t& inForce);

 private:
  QWidget* buildCriteriaPage(const SearchLook& look);
  void btnCercaClick();
  void lineChosen(std::optional<std::size_t> position);

  UiServices services_;
  std::span<const CriterionBox> boxes_;
  QString countFormat_;
  QStringList takingTags_;
  CallerTag tag_;
  QStackedLayout* pages_;
  LineListPage* panContainer_;
  QLabel* lblAttendere_;
  QLabel* lblConta_;
  std::optional<std::size_t> chosen_;
};

template <class Record>
ListLines CriteriaSearchWindow::searchArchive(const Archive<Record>& archive, std::span<const std::string_view> fields,
                                              const std::vector<std::string>& criteria, std::size_t& inForce) {
  Criteria named;
  for (std::size_t i = 0; i < criteria.size(); ++i) named.emplace_back(std::string(fields[i]), criteria[i]);
  const RecordMatcher<Record> matcher(named);
  inForce = matcher.inForce();
  ListLines found;
  // With no criterion every record is listed.
  if (inForce == 0) found.reserve(archive.count());
  forEachListEntry(archive, matcher, [&](ListEntry&& entry) { found.add(std::move(entry.line), entry.position); });
  return found;
}

}  // namespace quarvesto::ui
