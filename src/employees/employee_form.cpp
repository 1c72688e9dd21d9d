#include "employees/employee_form.hpp"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <span>
#include <string_view>

#include "app/base/fields/controls.hpp"
#include "app/base/widgets/picture.hpp"
#include "app/base/widgets/window_look.hpp"
#include "employees/employee_fields.hpp"
#include "employees/photo_box.hpp"

// Outside any namespace, as Qt's resource registration requires.
static void registerPictures() {
  Q_INIT_RESOURCE(quarvesto);
}

namespace quarvesto::employee_form {

namespace {

constexpr QRgb kTopBlue = 0xFF427AA8;
constexpr QRgb kStatusBlue = 0xFF3030DD;
const QString kInk = QStringLiteral("#1B3350");
constexpr int kToolSize = 34;
constexpr int kWideTool = 110;
constexpr int kPhotoButton = 30;
constexpr int kFieldButton = 24;
// What a text field needs around its text: frame, border and inner margins.
constexpr int kFieldMargins = 16;

struct ToolButton {
  const char* name;
  const char* picture;
  int width = kToolSize;
};

// The toolbar's white tiles, left to right; the position of the sheet on
// screen stands between the two pairs of arrows.
constexpr ToolButton kSheetTile[] = {{"cmdNuovo", "nuovo.svg"},
                                     {"cmdDuplica", "duplica.svg"},
                                     {"cmdSalva", "salva.svg"},
                                     {"cmdTrova", "trova.svg"},
                                     {"cmdFile", "allega.svg"}};
constexpr ToolButton kPreviewTile[] = {{"cmdAnteprima", "anteprima.svg", kWideTool}};
constexpr ToolButton kPrintTile[] = {{"cmdStampa", "stampa.svg", kWideTool}};
constexpr ToolButton kBackArrows[] = {{"cmdPrimo", "primo.svg"}, {"cmdIndietro", "indietro.svg"}};
constexpr ToolButton kForwardArrows[] = {{"cmdAvanti", "avanti.svg"}, {"cmdUltimo", "ultimo.svg"}};
constexpr ToolButton kSlideshowTile[] = {{"cmdSlideshow", "slideshow.svg"}};
constexpr ToolButton kExitTile[] = {{"cmdGuida", "guida.svg"}, {"cmdEsci", "esci.svg"}};

// Under the photo, left to right.
constexpr ToolButton kPhotoButtons[] = {{"btnCaricaFoto", "carica_foto.svg", 124},
                                        {"btnWebcam", "webcam.svg", kPhotoButton},
                                        {"btnSalvaFoto", "salva_foto.svg", kPhotoButton},
                                        {"btnCancFoto", "cancella_foto.svg", kPhotoButton},
                                        {"btnZoomFoto", "zoom_foto.svg", kPhotoButton}};

// The small buttons right of their fields.
struct FieldButton {
  std::string_view field;
  ToolButton button;
};
constexpr FieldButton kFieldButtons[] = {
    {"txtCodFisc", {"btnCodFisc", "controlla.svg", kFieldButton}},
    {"txtPartitaIva", {"btnPartitaIva", "controlla.svg", kFieldButton}},
    {"txtEmail", {"btnEmail", "email.svg", kFieldButton}},
    {"txtIban", {"btnIban", "controlla.svg", kFieldButton}},
};

const ToolButton* buttonOf(std::string_view field) {
  for (const FieldButton& row : kFieldButtons)
    if (row.field == field) return &row.button;
  return nullptr;
}

template <class Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QFont sansFont(const char* family, int pointSize, bool bold) {
  QFont font(QString::fromLatin1(family), pointSize, bold ? QFont::Bold : QFont::Normal);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

ui::Picture* clickablePicture(const ToolButton& button, int height) {
  auto* picture = new ui::Picture(button.name, QStringLiteral(":/pictures/%1").arg(QLatin1String(button.picture)),
                                  QSize(button.width, height));
  picture->makeClickable();
  return picture;
}

QFrame* tile(const char* name, std::initializer_list<std::span<const ToolButton>> buttons, QWidget* between = nullptr) {
  auto* group = named(new QFrame, name);
  group->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: white; border: 1px solid #9DBFDC; "
                                      "border-radius: 8px; }")
                           .arg(group->objectName()));
  auto* layout = new QHBoxLayout(group);
  layout->setContentsMargins(8, 5, 8, 5);
  layout->setSpacing(7);
  bool first = true;
  for (std::span<const ToolButton> part : buttons) {
    if (!first && between) layout->addWidget(between);
    first = false;
    for (const ToolButton& button : part) layout->addWidget(clickablePicture(button, kToolSize));
  }
  return group;
}

// A fitted field is as wide as its capacity of digits, or of capitals when it
// is upper-cased; the others share what their line leaves by their stretch.
QLineEdit* textField(const employee_fields::Row& row, QWidget* window) {
  auto* field = named(new QLineEdit(window), row.name);
  field->setFont(ui::fieldFont(12));
  field->setAlignment(row.alignment | Qt::AlignVCenter);
  const int capacity = static_cast<int>(ui::capacityOf(row));
  field->setMaxLength(capacity);
  if (row.is(ui::kFitsWidth)) {
    const QChar widest = row.is(ui::kUpperCase) ? u'M' : u'0';
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance(QString(capacity, widest)) + kFieldMargins);
  } else {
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
  if (const ToolButton* button = buttonOf(row.name)) withButton->addWidget(clickablePicture(*button, kFieldButton));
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
    if (row.line == number) layout->addLayout(cell(row, window), row.is(ui::kFitsWidth) ? 0 : row.stretch);
  }
  return layout;
}

QLabel* hidden(QWidget* window, const char* name) {
  auto* label = named(new QLabel(window), name);
  label->hide();
  return label;
}

QImage placeholderPortrait() {
  registerPictures();
  QImage portrait(kPhotoSize, QImage::Format_RGB32);
  portrait.fill(Qt::white);
  QPainter painter(&portrait);
  QSvgRenderer(QStringLiteral(":/pictures/ritratto_vuoto.svg")).render(&painter, QRectF(portrait.rect()));
  painter.end();
  return portrait;
}

// The photo box on its light panel, and the photo buttons under it.
QVBoxLayout* photoColumn(Controls& controls) {
  auto* panel = named(new QFrame, "panFoto");
  panel->setStyleSheet(
      QStringLiteral("QFrame#panFoto { background-color: #F4F8FC; border: 1px solid #9DBFDC; "
                     "border-radius: 6px; }"));
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(5, 5, 5, 5);
  controls.imgFoto = new PhotoBox("imgFoto", kPhotoSize);
  panelLayout->addWidget(controls.imgFoto);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(7);
  for (const ToolButton& button : kPhotoButtons) buttons->addWidget(clickablePicture(button, kPhotoButton));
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
  for (int number = 1; number < employee_fields::kFullWidthLine; ++number) column->addLayout(line(number, window));
  column->addStretch();
  return column;
}

QFrame* statusBand(Controls& controls) {
  auto* band = named(new QFrame, kStatusBand[0]);
  band->setFixedHeight(30);
  band->setStyleSheet(
      QStringLiteral("QFrame#%1 { background-color: %2; }").arg(band->objectName(), QColor(kStatusBlue).name()));
  controls.panInfo = named(new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda...")), "panInfo");
  controls.panInfo->setFont(sansFont("Tahoma", 12, false));
  controls.panInfo->setStyleSheet(QStringLiteral("color: white;"));
  auto* layout = new QHBoxLayout(band);
  layout->setContentsMargins(14, 0, 14, 0);
  layout->addWidget(controls.panInfo);
  return band;
}

}  // namespace

Controls build(QWidget* window) {
  ui::paintGradientBackground(window, QColor(kTopBlue));
  for (const employee_fields::Row& row : employee_fields::kFields) textField(row, window);
  for (const auto& [name, member] : employee_fields::kAttachmentLabels) hidden(window, name);

  Controls controls{};
  controls.imgBianco = new PhotoBox("imgBianco", kPhotoSize, window);
  controls.imgBianco->setPicture(placeholderPortrait());
  controls.imgBianco->hide();

  controls.lblPosizione = named(new QLabel, "lblPosizione");
  controls.lblPosizione->setFont(sansFont("Verdana", 12, true));
  controls.lblPosizione->setAlignment(Qt::AlignCenter);
  controls.lblPosizione->setMinimumWidth(56);
  controls.lblPosizione->setStyleSheet(QStringLiteral("color: %1;").arg(kInk));

  auto* toolbar = new QHBoxLayout;
  toolbar->setSpacing(8);
  toolbar->addWidget(tile("shpGruppo1", {kSheetTile}));
  toolbar->addWidget(tile("shpGruppo2", {kPreviewTile}));
  toolbar->addWidget(tile("shpGruppo3", {kPrintTile}));
  toolbar->addWidget(tile("shpGruppo4", {kBackArrows, kForwardArrows}, controls.lblPosizione));
  toolbar->addWidget(tile("shpGruppo5", {kSlideshowTile}));
  toolbar->addStretch();
  toolbar->addWidget(tile("shpGruppo6", {kExitTile}));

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
  sheetLayout->addLayout(columns, 1);
  sheetLayout->addLayout(line(employee_fields::kFullWidthLine, window));

  auto* container = named(new QFrame, "panContainer");
  container->setFixedSize(kContainerSize);
  auto* content = new QVBoxLayout;
  content->setContentsMargins(8, 8, 8, 8);
  content->setSpacing(8);
  content->addLayout(toolbar);
  content->addWidget(sheet, 1);
  auto* containerLayout = new QVBoxLayout(container);
  containerLayout->setContentsMargins(0, 0, 0, 0);
  containerLayout->setSpacing(0);
  containerLayout->addLayout(content, 1);
  containerLayout->addWidget(statusBand(controls));

  auto* layout = new QGridLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(container, 0, 0, Qt::AlignCenter);

  for (const ui::ButtonHint& hint : kHints) ui::control(window, hint.button)->setToolTip(QString::fromUtf8(hint.hint));
  // Tab follows the Enter order.
  QWidget* previous = nullptr;
  for (const employee_fields::Row& row : employee_fields::kFields) {
    QWidget* next = ui::control(window, row.name);
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
  return controls;
}

}  // namespace quarvesto::employee_form
