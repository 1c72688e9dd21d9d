#pragma once

#include <QDialog>

#include "app/base/caller_tag.hpp"
#include "app/base/services/clock.hpp"

class QCalendarWidget;

namespace quarvesto {

// Picks a date on a calendar and writes it, as dd/MM/yyyy, into the date field
// of the note window that the caller tag names. The calendar opens on today's
// date whatever the field held.
class TfrmCalendario : public QDialog {
  Q_OBJECT
 public:
  TfrmCalendario(QWidget* noteWindow, const ui::Clock& clock);

  void writeTag(const QString& word);

 private slots:
  void btnImportaDataClick();

 private:
  QWidget* noteWindow_;
  ui::CallerTag tag_;
  QCalendarWidget* calAppuntamenti_;
};

}  // namespace quarvesto
