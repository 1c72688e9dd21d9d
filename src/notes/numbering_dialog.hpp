#pragma once

#include <QDialog>

#include "core/program_folder.hpp"
#include "ui/caller_tag.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;

namespace quarvesto {

// Sets the number from which the automatic numbering of new notes starts, kept
// as "Inizio" in the settings file. It reads and writes that number only for
// the caller tag "note"; for any other word it shows 1 and stores nothing.
class TfrmNumerazione : public QDialog {
  Q_OBJECT
 public:
  TfrmNumerazione(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services);

  void writeTag(const QString& word);

  // Runs the dialog, captioned `caption`, for the caller `tag`.
  static void run(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services, const QString& tag,
                  const QString& caption);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void btnApplicaClick();

 private:
  bool forNotes() const;
  void txtInizioExit();

  ProgramFolder folder_;
  ui::UiServices services_;
  ui::CallerTag tag_;
  QLineEdit* txtInizio_;
};

}  // namespace quarvesto
