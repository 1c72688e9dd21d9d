#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>

#include "ui/services/ui_services.hpp"
#include "ui/widgets/line_list_model.hpp"

class QLabel;
class QLineEdit;
class QListView;

namespace quarvesto::ui {

// What differs between the windows that show a list page.
struct LineListLook {
  QString title;             // the banner and the printed list's title
  QString instruction;       // lblRigo03, under the list
  const char* findHelpName;  // the name of the find instructions' picture
  bool countLine;            // whether lblTrovate is shown
};

// The page of a list window (panContainer): the list lstRecords, the count
// line lblTrovate, find in the list (txtTrova, btnTrova), print (btnStampa)
// and close (btnChiudi). A double-click in the list, or Enter on a selected
// line, chooses the selected line; the page hands over the position of the
// record the line was built from, none when no line is selected.
class LineListPage : public QWidget {
  Q_OBJECT
 public:
  LineListPage(const UiServices& services, const LineListLook& look, QWidget* parent = nullptr);

  // Shows new lines, none selected, with an empty find text and no previous find.
  void showLines(ListLines lines);
  QLabel* countLine() const { return lblTrovate_; }
  QLineEdit* findField() const { return txtTrova_; }
  int lineCount() const;

 signals:
  void chosen(std::optional<std::size_t> position);
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnTrovaClick();
  void btnStampaClick();
  void lstRecordsDblClick();
  std::optional<int> selectedRow() const;

  UiServices services_;
  QString title_;
  LineListModel* model_;
  QListView* lstRecords_;
  QLabel* lblTrovate_;
  QLineEdit* txtTrova_;
  std::string previousFind_;
};

}  // namespace quarvesto::ui
