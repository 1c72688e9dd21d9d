/*
 * Builds the controls of the employee window, mostly from the rows of employee_fields::kFields,
 * and returns pointers to the few that the window handles by themselves. build() first makes the
 * text fields as children of the window; cell() then looks them up by name and places them under
 * their captions, line by line. The photo column, toolbar, sheet and status band are put together
 * around them, and the whole is installed in the window. The tab order comes last, once the
 * controls are in place.
 */
#include "employees/employee_form.hpp"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <span>
#include <string_view>

#include "employees/employee_fields.hpp"
#include "employees/photo_box.hpp"
#include "reports/placeholder_portrait.hpp"
#include "ui/commands/employee_commands.hpp"
#include "ui/commands/tab_order.hpp"
#include "ui/fields/controls.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/tool_tiles.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::employee_form {

namespace {

constexpr QRgb kTopBlue = 0xFF427AA8;
constexpr ui::ToolbarLook kToolbar{.buttonHeight = 34, .buttonSpacing = 7, .tileSpacing = 8};
constexpr int kPhotoButton = 30;
constexpr int kFieldButton = 24;
// What a text field needs around its text: frame, border and inner margins.
constexpr int kFieldMargins = 16;

using ui::kInk;
using ui::named;
using ui::sansFont;
using ui::employee_commands::kCommands;

// A fitted field is as wide as its capacity of digits, or of capitals when it
// is upper-cased; the others share what their line leaves by their stretch.
QLineEdit* textField(const employee_fields::Row& row, QWidget* window) {
  // The window is the parent from the start because cell() asks it for the field by name before
  // the field is in a layout.
  auto* field = named(new QLineEdit(window), row.name);
  field->setAccessibleName(row.accessibleName());
  field->setFont(ui::fieldFont(12));
  field->setAlignment(row.alignment | Qt::AlignVCenter);
  const int capacity = static_cast<int>(ui::capacityOf(row));
  field->setMaxLength(capacity);
  if (row.is(ui::kFitsWidth)) {
    const QChar widest = row.is(ui::kUpperCase) ? u'M' : u'0';
    // A capacity of 5 gives the width of "00000", or of "MMMMM" for an upper-cased field, plus the
    // 16 pixels of kFieldMargins.
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance(QString(capacity, widest)) + kFieldMargins);
  } else {
    // Ignored makes the layout disregard the field's own preferred width, which would otherwise
    // weigh on how the line is shared out.
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }
  return field;
}

QLabel* caption(const ui::FieldLabel& text) {
  auto* label = named(new QLabel(QString::fromUtf8(text.text)), text.name);
  label->setFont(sansFont("Verdana", 10, false));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(kInk));
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return label;
}

// A field under its caption, with its button when it has one.
QVBoxLayout* cell(const employee_fields::Row& row, QWidget* window) {
  auto* withButton = new QHBoxLayout;
  withButton->setSpacing(4);
  withButton->addWidget(ui::control<QLineEdit>(window, row.name), row.is(ui::kFitsWidth) ? 0 : 1);
  // A button belongs to a field when its command is found under the field's name; a null result
  // means the field has none.
  if (const ui::Command* button = ui::commandBy(kCommands, row.name))
    withButton->addWidget(ui::commandPicture(*button, kFieldButton));
  // The spare width goes to the right, so a fitted field and its button stay at the left under
  // their caption.
  if (row.is(ui::kFitsWidth)) withButton->addStretch();
  auto* layout = new QVBoxLayout;
  layout->setSpacing(1);
  layout->addWidget(caption(row.label));
  layout->addLayout(withButton);
  // A line as tall as its tallest cell leaves its room below the fields, which stay in one row.
  layout->addStretch();
  return layout;
}

// The fields of `line` side by side, in the order of the table.
QHBoxLayout* line(int number, QWidget* window) {
  auto* layout = new QHBoxLayout;
  layout->setSpacing(10);
  for (const employee_fields::Row& row : employee_fields::kFields) {
    // Cells that are not fitted divide the remaining width by their stretch: 2 and 1 share it two
    // to one. A number that no row carries gives an empty line.
    if (row.line == number) layout->addLayout(cell(row, window), row.is(ui::kFitsWidth) ? 0 : row.stretch);
  }
  return layout;
}

// The photo box on its light panel, and the photo buttons under it.
QVBoxLayout* photoColumn(Controls& controls) {
  auto* panel = named(new QFrame, "panFoto");
  panel->setStyleSheet(
      QStringLiteral("QFrame#panFoto { background-color: #F4F8FC; border: 1px solid #9DBFDC; "
                     "border-radius: 6px; }"));
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(5, 5, 5, 5);
  controls.imgFoto = new PhotoBox(ui::employee_commands::kPhotoBox, kPhotoSize);
  controls.imgFoto->setAccessibleName(QStringLiteral("Foto del dipendente"));
  // The panel becomes the owner of the photo box here; the pointer in controls only refers to it.
  panelLayout->addWidget(controls.imgFoto);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(7);
  // One command table serves the toolbar, the fields and the photo. This loop takes just the
  // commands that stand by the photo box, in table order.
  for (const ui::Command& button : kCommands)
    if (button.standsBy(ui::employee_commands::kPhotoBox)) buttons->addWidget(ui::commandPicture(button, kPhotoButton));
  buttons->addStretch();
  auto* column = new QVBoxLayout;
  column->setSpacing(8);
  column->addWidget(panel);
  column->addLayout(buttons);
  column->addStretch();
  return column;
}

// The heading, the separator and the nine lines of fields beside the photo.
QVBoxLayout* fieldColumn(QWidget* window) {
  auto* column = new QVBoxLayout;
  column->setSpacing(9);
  auto* heading = new ui::Picture("imgTitolo", QStringLiteral(":/pictures/titolo_dipendenti.svg"), QSize(280, 40));
  column->addWidget(heading, 0, Qt::AlignHCenter);
  auto* separator = named(new QFrame, "shpLinea");
  separator->setFixedHeight(3);
  separator->setStyleSheet(QStringLiteral(
      "QFrame#shpLinea { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4682B4, stop:1 white); }"));
  column->addWidget(separator);
  // The loop stops before kFullWidthLine, which build() places under both columns so that it also
  // runs below the photo.
  for (int number = 1; number < employee_fields::kFullWidthLine; ++number) column->addLayout(line(number, window));
  column->addStretch();
  return column;
}

}  // namespace

// Ties a field's name to its member of Controls. A new text field member needs an entry here, or
// it stays null. The assertion below catches a name that has no row, not an entry left out.
constexpr ui::HeldField<Controls> kHeldFields[] = {
    {"txtDipendente", &Controls::txtDipendente}, {"txtCodFisc", &Controls::txtCodFisc},
    {"txtPartitaIva", &Controls::txtPartitaIva}, {"txtIban", &Controls::txtIban},
    {"txtEmail", &Controls::txtEmail},
};
static_assert(ui::heldFieldsExist<TSchedaDipendente, Controls>(employee_fields::kFields, kHeldFields),
              "a field the window holds must be a row of employee_fields::kFields");

Controls build(QWidget* window) {
  ui::paintGradientBackground(window, QColor(kTopBlue));
  // The braces set every pointer to null; the steps below fill them in.
  Controls controls{};
  for (const employee_fields::Row& row : employee_fields::kFields)
    ui::holdField<Controls>(controls, kHeldFields, row.name, textField(row, window));
  // This form has no visible control for the attachments. The hidden labels carry them, and
  // employee_record reads and writes them by the same names.
  for (const auto& [name, member] : employee_fields::kAttachmentLabels) ui::hiddenLabel(window, name);

  controls.imgBianco = new PhotoBox("imgBianco", kPhotoSize, window);
  controls.imgBianco->setPicture(reports::placeholderPortrait());
  // The placeholder is a child of the window but in no layout, so without this call it would
  // appear in the window's corner over the form.
  controls.imgBianco->hide();

  QHBoxLayout* toolbar = ui::recordToolbar(kCommands, kToolbar, ui::positionLabel(56));

  auto* columns = new QHBoxLayout;
  columns->setSpacing(14);
  columns->addLayout(photoColumn(controls));
  columns->addLayout(fieldColumn(window), 1);

  auto* sheet = named(new QFrame, "shpModulo");
  sheet->setStyleSheet(
      QStringLiteral("QFrame#shpModulo { background-color: rgba(255, 255, 255, 215); "
                     "border: 1px solid rgba(70, 130, 180, 110); border-radius: 10px; }"));
  auto* sheetLayout = new QVBoxLayout(sheet);
  sheetLayout->setContentsMargins(12, 10, 12, 10);
  sheetLayout->setSpacing(6);
  // Adding the columns makes the sheet the parent of their fields, and the sheet is not yet inside
  // the window. Until the window's layout is complete, a field already placed can't be found from
  // the window; those of the full-width line, not placed yet, still can.
  sheetLayout->addLayout(columns, 1);
  sheetLayout->addLayout(line(employee_fields::kFullWidthLine, window));

  auto* container = named(new QFrame, "panContainer");
  auto* content = new QVBoxLayout;
  content->setContentsMargins(8, 8, 8, 8);
  content->setSpacing(8);
  content->addLayout(toolbar);
  content->addWidget(sheet, 1);
  auto* containerLayout = new QVBoxLayout(container);
  containerLayout->setContentsMargins(0, 0, 0, 0);
  containerLayout->setSpacing(0);
  containerLayout->addLayout(content, 1);
  containerLayout->addWidget(
      ui::statusBand(QStringLiteral("Pronto per archiviare una nuova scheda..."), controls.panInfo));
  // The container is measured after its contents are in, because sizeForText is given the
  // container itself.
  container->setFixedSize(ui::sizeForText(container, kContainerSize));

  auto* form = named(new QWidget, "pnlModulo");
  auto* centred = new QGridLayout(form);
  centred->setContentsMargins(0, 0, 0, 0);
  // Centring keeps the container at its fixed size and leaves the spare room around it.
  centred->addWidget(container, 0, 0, Qt::AlignCenter);
  auto* layout = new QGridLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ui::scrollWhenTooSmall(form), 0, 0);

  // Tab follows the Enter order, each button after its field, then the others.
  std::vector<const char*> fields;
  // This must follow the installation of the window's layout, which brings the placed fields back
  // under the window; Qt orders only widgets that share a window.
  for (const employee_fields::Row& row : employee_fields::kFields) fields.push_back(row.name);
  ui::setTabOrder(window, fields, kCommands);
  return controls;
}

}  // namespace quarvesto::employee_form
