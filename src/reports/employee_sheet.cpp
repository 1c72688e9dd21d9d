/*
 * Lays out the employee sheet as a fixed page and fills it. The template comes from a table of
 * captioned boxes, each drawn as a blue bar with a framed value box under it, below a title bar
 * and one large photo box. Filling relies on the object names given here, so a name changed in the
 * table must change in the window's fields too. Measures are in millimetres.
 */
#include "reports/employee_sheet.hpp"

#include "reports/page_colours.hpp"
#include "reports/page_objects.hpp"
#include "reports/prepare.hpp"

namespace quarvesto::reports {

namespace {

// A field in a box under a bar with its caption.
struct CaptionedBox {
  const char* caption;
  qreal x;
  qreal top;  // of the bar
  qreal width;
  const char* object;
  Qt::AlignmentFlag alignment = Qt::AlignLeft;
  // With the bar 4.8 high and the value box 6, the 4 mm text at 6.4 ends at 10.4, inside the box's
  // edge at 10.8.
  qreal valueTop = 6.4;  // below the bar's top
};

constexpr CaptionedBox kBoxes[] = {
    {"LUOGO DI NASCITA", 1, 153, 58, "txtLuogoNasc"},
    {"DATA DI NASCITA", 61, 153, 32, "txtDataNasc"},
    {"SESSO", 95, 153, 16, "txtSesso", Qt::AlignHCenter},
    {"INDIRIZZO", 113, 153, 76, "txtIndirizzo"},
    {"CITTA'", 1, 167, 58, "txtCitta"},
    {"CAP", 61, 167, 32, "txtCap"},
    {"NAZIONE", 95, 167, 45, "txtNazione"},
    {"CODICE FISCALE", 142, 167, 47, "txtCodFisc"},
    {"TITOLO DI STUDIO", 1, 181, 92, "txtStudio"},
    {"LINGUE CONOSCIUTE", 95, 181, 94, "txtlingue"},
    {"REPARTO", 1, 195, 92, "txtReparto", Qt::AlignLeft, 6},
    {"STATO CIVILE", 95, 195, 45, "txtCivile"},
    {"CITTADINANZA", 142, 195, 47, "txtCittadinanza"},
    {"QUALIFICA", 1, 209, 92, "txtQualifica"},
    {"DISPONIBILITA'", 95, 209, 94, "txtDisponibilita"},
    {"E-MAIL", 1, 223, 49, "txtEmail"},
    {"TEL. CASA", 52, 223, 41, "txtTel"},
    {"TEL. CELLULARE", 95, 223, 45, "txtCel"},
    {"DATA ASSUNZIONE", 142, 223, 47, "txtDataAss"},
    {"IBAN", 1, 237, 59, "txtIban"},
    {"PARTITA IVA", 62, 237, 31, "txtPartitaIva"},
    {"RETRIBUZIONE", 95, 237, 94, "txtRetribuzione"},
    {"MANSIONI", 1, 251, 188, "txtMansioni"},
    {"NOTE", 1, 265, 188, "txtNote", Qt::AlignLeft, 6},
};

constexpr qreal kBarHeight = 4.8;
// Shared by the page and employeeSheetPhotoSize(), which must agree: at 300 dots per inch 188 x
// 140 mm gives 2220 x 1654 pixels.
constexpr QRectF kPhotoBox{1, 11, 188, 140};

}  // namespace

ReportTemplate employeeSheetTemplate() {
  const QColor blue(kRoyalBlue);
  PageObjects page;
  page.box({1, 1, 188, 8}, blue, blue);
  page.field("txtDipendente", {2, 2.2, 186, 6}, arial(12, kRegular, Qt::AlignHCenter, Qt::white), "Nome");
  page.picture("imgLogo", kPhotoBox);
  for (const CaptionedBox& box : kBoxes) {
    // The bar comes before its caption, whose white text it would otherwise cover.
    page.box({box.x, box.top, box.width, kBarHeight}, blue, blue);
    page.caption(box.caption, {box.x + 1, box.top + 1, box.width - 2, 3.6}, arial(8, kBold, Qt::AlignLeft, Qt::white));
    page.box({box.x, box.top + kBarHeight, box.width, 6});
    page.field(box.object, {box.x + 1, box.top + box.valueTop, box.width - 2, 4}, arial(8, kRegular, box.alignment));
  }
  return {.name = QStringLiteral("Scheda dipendente"), .objects = page.take()};
}

QSize employeeSheetPhotoSize() {
  return printedPictureSize(kPhotoBox.size());
}

void fillEmployeeSheet(ReportTemplate& sheet, const FieldTexts& fields, const QImage& photo) {
  sheet.orientation = QPageLayout::Portrait;
  sheet.setPicture("imgLogo", photo);
  // The first unknown name ends the loop, with the fields before it in key order already set.
  for (auto field = fields.cbegin(); field != fields.cend(); ++field)
    sheet.setText(field.key(), printedText(field.value()));
}

}  // namespace quarvesto::reports
