/*
 * Lets the user pick a day and returns it as text together with the name of the field it is meant
 * for. The caller's word is written into the tag before the dialog runs; on import the word is
 * looked up in the note window's field table, and a match stores the result and accepts. The
 * button and the calendar's own activation share that one slot, and choose() wraps the whole run,
 * giving nothing when the dialog was not accepted.
 */
#include "notes/date_dialog.hpp"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "notes/note_fields.hpp"
#include "ui/italian_locale.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

QPushButton* button(const char* name, const char* text) {
  auto* result = new QPushButton(QString::fromUtf8(text));
  result->setObjectName(QString::fromLatin1(name));
  result->setMinimumSize(120, 34);
  // With auto-default off, the default button stays the one set explicitly in the constructor.
  result->setAutoDefault(false);
  return result;
}

// Qt's calendar names its parts for itself only: a screen reader is told them.
void nameCalendarParts(QCalendarWidget* calendar) {
  calendar->setAccessibleName(QStringLiteral("Calendario"));
  const std::pair<const char*, const char*> kParts[] = {
      {"qt_calendar_prevmonth", "Mese precedente"},
      {"qt_calendar_nextmonth", "Mese successivo"},
      {"qt_calendar_monthbutton", "Mese"},
      {"qt_calendar_yearbutton", "Anno"},
      {"qt_calendar_calendarview", "Giorni del mese"},
      {"qt_calendar_yearedit", "Anno"},
      {"qt_spinbox_lineedit", "Anno"},
  };
  // The lookup goes by Qt's internal object names, which are not part of its public interface; a
  // part that is not found is skipped and just keeps no spoken name.
  for (const auto& [part, name] : kParts)
    if (QWidget* shown = calendar->findChild<QWidget*>(QString::fromLatin1(part)))
      shown->setAccessibleName(QString::fromUtf8(name));
}

}  // namespace

TfrmCalendario::TfrmCalendario(QWidget* owner, const ui::Clock& clock)
    : QDialog(owner, ui::kTitleOnlyDialog), tag_(this), calAppuntamenti_(new QCalendarWidget) {
  setObjectName("TfrmCalendario");
  setWindowTitle(QStringLiteral(" Importazione data"));
  ui::paintGradientBackground(this, Qt::white, QColor(ui::kSteelBlue));

  auto* lblCampo001 = new QLabel(QStringLiteral("Importare una data:"));
  lblCampo001->setObjectName("lblCampo001");
  QFont bold = lblCampo001->font();
  bold.setBold(true);
  bold.setPointSize(12);
  lblCampo001->setFont(bold);
  lblCampo001->setStyleSheet(QStringLiteral("color: #1B3350;"));

  calAppuntamenti_->setObjectName("calAppuntamenti");
  nameCalendarParts(calAppuntamenti_);
  // The locale is fixed, so month and day names are Italian whatever the system's language is.
  calAppuntamenti_->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calAppuntamenti_->setFirstDayOfWeek(Qt::Monday);
  calAppuntamenti_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calAppuntamenti_->setSelectedDate(clock.today());
  auto* bkgCalendario = new QFrame;
  bkgCalendario->setObjectName("bkgCalendario");
  bkgCalendario->setStyleSheet(
      QStringLiteral("QFrame#bkgCalendario { background-color: #8FA9C4; border-radius: 6px; }"));
  auto* calendarLayout = new QVBoxLayout(bkgCalendario);
  calendarLayout->setContentsMargins(8, 8, 8, 8);
  calendarLayout->addWidget(calAppuntamenti_);

  auto* btnImportaData = button("btnImportaData", "Importa");
  btnImportaData->setDefault(true);
  auto* btnAnnulla = button("btnAnnulla", "Annulla");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnImportaData);
  buttons->addWidget(btnAnnulla);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 16);
  layout->setSpacing(10);
  layout->addWidget(lblCampo001);
  layout->addWidget(bkgCalendario);
  layout->addLayout(buttons);
  // The size hint is only meaningful once the layout is filled, so this stays after it. 400 × 330
  // is a lower bound for each side: a hint of 380 × 350 gives 400 × 350.
  ui::fixSizeWithinScreen(this, sizeHint().expandedTo(QSize(400, 330)));

  connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
  // Enter or a double click on a day.
  connect(calAppuntamenti_, &QCalendarWidget::activated, this, &TfrmCalendario::btnImportaDataClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCalendario::writeTag(const QString& word) {
  tag_.write(word);
}

std::optional<TfrmCalendario::ImportedDate> TfrmCalendario::choose(QWidget* owner, const ui::Clock& clock,
                                                                   const QString& tag) {
  TfrmCalendario dialog(owner, clock);
  dialog.writeTag(tag);
  // Acceptance is read from exec() because result() of this class hides QDialog::result() and
  // returns the imported date instead.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.result();
}

// The word is compared as it stands, blanks included; an unknown word imports
// nothing and leaves the dialog open.
void TfrmCalendario::btnImportaDataClick() {
  // Rows without a date word are skipped before the comparison, which would otherwise read a null
  // pointer. The first matching row wins.
  for (const note_fields::Row& row : note_fields::kFields) {
    if (!row.dateWord || tag_.exactWord() != QLatin1String(row.dateWord)) continue;
    // The result has to be in place before accept(), since choose() reads it as soon as exec()
    // returns.
    result_ = ImportedDate{row.name, calAppuntamenti_->selectedDate().toString(ui::kDateFormat)};
    accept();
    return;
  }
}

}  // namespace quarvesto
