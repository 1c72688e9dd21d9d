#include "notes/note_form.hpp"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/record.hpp"
#include "notes/note_fields.hpp"
#include "ui/commands/note_commands.hpp"
#include "ui/commands/tab_order.hpp"
#include "ui/fields/controls.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/tool_tiles.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::note_form {

namespace {

constexpr ui::ToolbarLook kToolbar{.buttonHeight = 38, .buttonSpacing = 8, .tileSpacing = 10};
constexpr int kFieldButtonHeight = 26;
constexpr int kFieldHeight = 26;
constexpr int kTallestField = 44;
constexpr int kRowSpacing = 4;
// What a text field needs around its text: frame, border and inner margins.
constexpr int kFieldMargins = 16;
// The first column of the expense table: the fixed descriptions and the free ones.
constexpr int kCaptionWidth = 260;

using ui::kInk;
using ui::named;
using ui::sansFont;
using ui::note_commands::kCommands;

// A caption: plain for the labels ("lbl..."), in capitals and bold like the
// headings of the printed note for the others ("ico...").
QLabel* caption(const ui::FieldLabel& text, Qt::Alignment alignment = Qt::AlignRight) {
  auto* label = named(new QLabel(QString::fromUtf8(text.text)), text.name);
  label->setFont(sansFont("Verdana", 10, !QLatin1String(text.name).startsWith(QLatin1String("lbl"))));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(kInk));
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return label;
}

QLabel* heading(const char* name, const char* text) {
  auto* label = named(new QLabel(QString::fromUtf8(text)), name);
  label->setFont(sansFont("Verdana", 10, true));
  label->setStyleSheet(
      QStringLiteral("color: white; background-color: #2C5477; border-radius: 4px; padding: 3px 10px;"));
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return label;
}

QLineEdit* textField(const note_fields::Row& row, QWidget* window) {
  auto* field = named(new QLineEdit(window), row.name);
  field->setAccessibleName(row.accessibleName());
  field->setFont(ui::fieldFont(12));
  field->setAlignment(row.alignment | Qt::AlignVCenter);
  field->setReadOnly(row.is(ui::kReadOnly));
  // A taller screen makes the fields taller, up to a limit, so that the note keeps reading as one sheet.
  field->setMinimumHeight(kFieldHeight);
  field->setMaximumHeight(kTallestField);
  field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  const int capacity = static_cast<int>(ui::capacityOf(row));
  // An amount may show more than it can be typed with (twelve nines become
  // 999999999999,00): its key filter limits the typing instead.
  if (!row.is(ui::kAmount)) field->setMaxLength(capacity);
  if (row.is(ui::kFitsWidth)) {
    const int shown = row.is(ui::kAmount) ? note_fields::kAmountShownLimit : capacity;
    const int width = QFontMetrics(field->font()).horizontalAdvance(QString(shown, u'0')) + kFieldMargins;
    // The amounts share their column with the total, which is wider.
    if (row.is(ui::kAmount) || row.name == std::string_view(note_fields::kTotal)) {
      field->setMinimumWidth(width);
    } else {
      field->setFixedWidth(width);
    }
  }
  return field;
}

QGridLayout* grid() {
  auto* layout = new QGridLayout;
  layout->setHorizontalSpacing(10);
  layout->setVerticalSpacing(kRowSpacing);
  return layout;
}

// A field with the button that stands beside it: a picture, or the total button
// after the room the line leaves.
QHBoxLayout* withButton(QLineEdit* field, const ui::Command& command, QPushButton* total) {
  auto* row = new QHBoxLayout;
  row->addWidget(field);
  if (command.picture) {
    row->setSpacing(4);
    row->addWidget(ui::commandPicture(command, kFieldButtonHeight));
  } else {
    row->addStretch();
    row->addWidget(total);
  }
  return row;
}

// The push button that adds up the expenses, beside the number of attachments.
QPushButton* makeTotalButton() {
  auto* button = named(new QPushButton(QStringLiteral("CALCOLA TOTALE SPESE  >>")), "btnCalcolaImporti");
  button->setFont(sansFont("Tahoma", 10, true));
  button->setFixedHeight(kFieldHeight + 2);
  return button;
}

// The fields of grid `number` in their cells, each after its caption.
void placeFields(QGridLayout* layout, int number, QWidget* window, QPushButton* total) {
  for (const note_fields::Row& row : note_fields::kFields) {
    const ui::GridCell& cell = row.cell;
    if (cell.grid != number) continue;
    if (row.label.name) layout->addWidget(caption(row.label), cell.row, cell.column - 1);
    auto* field = ui::control<QLineEdit>(window, row.name);
    if (const ui::Command* button = ui::commandBy(kCommands, row.name)) {
      layout->addLayout(withButton(field, *button, total), cell.row, cell.column, 1, cell.span);
    } else {
      layout->addWidget(field, cell.row, cell.column, 1, cell.span, cell.alignment);
    }
  }
}

}  // namespace

constexpr ui::HeldField<Controls> kHeldFields[] = {
    {"txtNumNota", &Controls::txtNumNota}, {"txtData", &Controls::txtData}, {"txtDataPar", &Controls::txtDataPar},
    {"txtUfficio", &Controls::txtUfficio}, {"txtIban", &Controls::txtIban}, {"txtCodFisc", &Controls::txtCodFisc},
};
static_assert(ui::heldFieldsExist<TSchedaNota, Controls>(note_fields::kFields, kHeldFields),
              "a field the window holds must be a row of note_fields::kFields");

Controls build(QWidget* window) {
  Controls controls{};
  for (const note_fields::Row& row : note_fields::kFields)
    ui::holdField<Controls>(controls, kHeldFields, row.name, textField(row, window));
  QPalette brown = controls.txtNumNota->palette();
  brown.setColor(QPalette::Text, QColor(0x8B, 0x45, 0x13));
  controls.txtNumNota->setPalette(brown);

  controls.lblFile = ui::hiddenLabel(window, "lblFile");
  controls.lblInizio = ui::hiddenLabel(window, "lblInizio", QStringLiteral("1"));
  for (const char* name : note_fields::kAmountOperands) ui::hiddenLabel(window, name, QStringLiteral("0,00"));
  // Saving hands the focus here, so that the field being edited is left first.
  controls.btnFocus = named(new QPushButton(window), "btnFocus");
  controls.btnFocus->setFocusPolicy(Qt::NoFocus);
  controls.btnFocus->setGeometry(0, 0, 0, 0);
  controls.btnFocus->setAccessibleName(QStringLiteral("Fine della modifica del campo"));

  QHBoxLayout* toolbar = ui::recordToolbar(kCommands, kToolbar, ui::positionLabel(64));

  QPushButton* btnCalcolaImporti = makeTotalButton();
  QGridLayout* header = grid();
  placeFields(header, note_fields::kHeader, window, btnCalcolaImporti);
  header->setColumnStretch(1, 1);
  header->setColumnMinimumWidth(0, kCaptionWidth);

  // Expenses, total, trip details and remarks share their columns.
  QGridLayout* body = grid();
  body->addWidget(heading("icoSpese", "SPESE SOSTENUTE"), 0, 0, 1, 3);
  body->addWidget(caption({"icoCausale", "CAUSALE"}, Qt::AlignHCenter), 1, 0);
  body->addWidget(caption({"icoDocumenti", "DOCUMENTI ALLEGATI"}, Qt::AlignHCenter), 1, 1);
  body->addWidget(caption({"icoImporto", "IMPORTO"}, Qt::AlignHCenter), 1, 2);
  for (int row = 0; row < static_cast<int>(std::size(note_fields::kFixedExpenses)); ++row)
    body->addWidget(caption(note_fields::kFixedExpenses[row]), 2 + row, 0);
  placeFields(body, note_fields::kExpenses, window, btnCalcolaImporti);
  body->setColumnMinimumWidth(0, kCaptionWidth);
  body->setColumnStretch(1, 1);

  // Trip details in two columns, then the remarks.
  QGridLayout* trip = grid();
  trip->addWidget(heading("icoMissione", "DETTAGLI MISSIONE"), 0, 0, 1, 4);
  placeFields(trip, note_fields::kTrip, window, btnCalcolaImporti);
  trip->setColumnMinimumWidth(0, kCaptionWidth);
  trip->setColumnStretch(1, 1);
  trip->setColumnStretch(3, 1);

  auto* sheet = named(new QFrame, "shpModulo");
  sheet->setStyleSheet(
      QStringLiteral("QFrame#shpModulo { background-color: rgba(255, 255, 255, 200); "
                     "border: 1px solid rgba(70, 130, 180, 110); border-radius: 12px; }"));
  auto* sheetLayout = new QVBoxLayout(sheet);
  sheetLayout->setContentsMargins(18, 10, 18, 12);
  sheetLayout->setSpacing(10);
  // The room a taller screen leaves is shared by every line of the note, so
  // that the sections keep reading as one sheet.
  for (QGridLayout* section : {header, body, trip}) {
    for (int row = 0; row < section->rowCount(); ++row) section->setRowStretch(row, 1);
    sheetLayout->addLayout(section, section->rowCount());
  }

  QFrame* band = ui::statusBand(QStringLiteral("Pronto per archiviare una nuova Nota Spese.."), controls.panInfo);

  auto* content = new QVBoxLayout;
  content->setContentsMargins(14, 10, 14, 8);
  content->setSpacing(10);
  content->addLayout(toolbar);
  content->addWidget(sheet, 1);
  auto* form = named(new QWidget, "pnlModulo");
  form->setLayout(content);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ui::scrollWhenTooSmall(form), 1);
  layout->addWidget(band);

  // Tab follows the Enter order, each button after its field (the total button
  // before the total), then the toolbar.
  std::vector<const char*> fields;
  for (const ui::EnterStep& step : ui::enterSteps<TSchedaNota>(note_fields::kFields)) fields.push_back(step.from);
  ui::setTabOrder(window, fields, kCommands);
  return controls;
}

}  // namespace quarvesto::note_form
