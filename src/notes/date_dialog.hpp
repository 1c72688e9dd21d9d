#pragma once

#include <QDialog>
#include <optional>

#include "ui/caller_tag.hpp"
#include "ui/services/clock.hpp"

class QCalendarWidget;

namespace quarvesto {

// Picks a date on a calendar for the date field of the note window that the
// caller tag names. The calendar opens on today's date whatever the field held.
// "Importa", or Enter on the calendar, takes the date for that field and closes
// the dialog; a word the dialog does not know takes nothing and leaves it open.
class TfrmCalendario : public QDialog {
  Q_OBJECT
 public:
  TfrmCalendario(QWidget* owner, const ui::Clock& clock);

  void writeTag(const QString& word);

  // What "Importa" took: the note window's field the tag names and the date as dd/MM/yyyy.
  struct ImportedDate {
    const char* field;
    QString date;
  };
  const std::optional<ImportedDate>& result() const { return result_; }

  // Runs the dialog for the caller `tag`: the date it imported.
  static std::optional<ImportedDate> choose(QWidget* owner, const ui::Clock& clock, const QString& tag);

 private slots:
  void btnImportaDataClick();

 private:
  ui::CallerTag tag_;
  QCalendarWidget* calAppuntamenti_;
  std::optional<ImportedDate> result_;
};

}  // namespace quarvesto
