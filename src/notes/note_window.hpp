#pragma once

#include <QWidget>

#include "app/base/navigator.hpp"
#include "app/base/services/ui_services.hpp"
#include "core/program_folder.hpp"

class QLabel;

namespace quarvesto {

// The working window of the expense notes. The year menu puts the full path of
// the chosen yearly archive into the hidden label lblFile and sets the caption
// before showing it; lblPosizione holds the 1-based number of the record on
// screen, empty for a note not stored yet.
class TfrmNoteSpese : public QWidget {
  Q_OBJECT
 public:
  TfrmNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

  void setArchiveFile(const QString& path);
  QString archiveFile() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
  QLabel* lblFile_;
  QLabel* lblPosizione_;
};

}  // namespace quarvesto
