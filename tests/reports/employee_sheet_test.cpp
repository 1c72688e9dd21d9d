/*
 * Checks the employee sheet as draw items, without painting it. A fresh template is filled with
 * texts and a photo, prepare turns it into items, and the tests look these up by name or by kind
 * and box. Filling comes before prepare, because the items carry the finished texts. Boxes are
 * paper millimetres, except the bars in the table of fields, which are first moved by the 10 mm
 * margins.
 */
#include "reports/employee_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "prepared_items.hpp"
#include "reports/prepare.hpp"

namespace quarvesto::reports {
namespace {

using testing::onlyItemOf;
using testing::sameBox;

QImage photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  return image;
}

PreparedReport preparedSheet(const FieldTexts& fields, const QImage& picture) {
  ReportTemplate sheet = employeeSheetTemplate();
  fillEmployeeSheet(sheet, fields, picture);
  return prepare(sheet);
}

TEST(EmployeeSheet, ThePhotoFitsItsBoxKeepingItsProportions) {
  // The box: 188 x 140 mm at 11, 21 on the paper.
  struct Case {
    const char* what;
    QSize pixels;
    QRectF printed;
  };
  // The smaller scale wins and the spare room is halved. At 4000 x 1000 pixels the width decides:
  // 188 / 4000 gives a height of 47 and a top of 21 + 46.5 = 67.5. At 40 x 30 the height decides:
  // 140 / 30 gives a width of 186.67, just under 188.
  const Case cases[] = {
      {"wide, scaled down to the width, centred vertically", {4000, 1000}, {11, 21 + (140 - 47) / 2.0, 188, 47}},
      {"small, enlarged to the height, centred across", {40, 30}, {11 + (188 - 560 / 3.0) / 2, 21, 560 / 3.0, 140}},
      {"tall", {300, 600}, {11 + (188 - 70) / 2.0, 21, 70, 140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PreparedReport sheet = preparedSheet({}, photo(c.pixels.width(), c.pixels.height()));
    const DrawItem* picture = onlyItemOf(sheet, "imgLogo");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->kind, DrawItem::Kind::Picture);
    EXPECT_PRED_FORMAT2(sameBox, picture->box, c.printed);
    EXPECT_FALSE(picture->image.isNull());
  }
}

TEST(EmployeeSheet, NamesAreFoundWithoutRegardToCase) {
  ReportTemplate sheet = employeeSheetTemplate();
  const ReportObject* languages = sheet.findObject("txtLingue");
  ASSERT_NE(languages, nullptr);
  // The name is kept in lower case, so both spellings used here must lead to this one object; the
  // next check compares addresses.
  EXPECT_EQ(languages->name, "txtlingue");
  EXPECT_EQ(sheet.findObject("TXTLINGUE"), languages);
  EXPECT_EQ(sheet.findObject("txtLingua"), nullptr);
  EXPECT_EQ(sheet.findObject(""), nullptr);

  // Filled through the mixed-case name, with a blank and a newline around the text that must not
  // reach the paper.
  fillEmployeeSheet(sheet, {{"txtLingue", " inglese, francese\n"}}, {});
  const PreparedReport prepared = prepare(sheet);
  const DrawItem* printed = onlyItemOf(prepared, "txtlingue");
  ASSERT_NE(printed, nullptr);
  EXPECT_EQ(printed->text, "inglese, francese");
  // A name without an object is refused, so a mistyped field cannot vanish from the sheet
  // unnoticed.
  EXPECT_THROW(fillEmployeeSheet(sheet, {{"txtFoto", "x"}}, {}), ReportError);
}

TEST(EmployeeSheet, FieldsArePrintedInTheirBoxesUnderTheirCaptions) {
  struct Case {
    const char* field;
    const char* caption;
    QRectF bar;  // inside the margins
    // Distance from the top of the bar to the top of the value. With 6.4 the value starts 1.6 mm
    // below the frame's top, as the frame begins where the 4.8 mm bar ends.
    qreal valueTop;
    Qt::Alignment alignment;
  };
  const Case cases[] = {
      {"txtLuogoNasc", "LUOGO DI NASCITA", {1, 153, 58, 4.8}, 6.4, Qt::AlignLeft},
      {"txtSesso", "SESSO", {95, 153, 16, 4.8}, 6.4, Qt::AlignHCenter},
      {"txtCodFisc", "CODICE FISCALE", {142, 167, 47, 4.8}, 6.4, Qt::AlignLeft},
      {"txtlingue", "LINGUE CONOSCIUTE", {95, 181, 94, 4.8}, 6.4, Qt::AlignLeft},
      {"txtReparto", "REPARTO", {1, 195, 92, 4.8}, 6, Qt::AlignLeft},
      {"txtTel", "TEL. CASA", {52, 223, 41, 4.8}, 6.4, Qt::AlignLeft},
      {"txtPartitaIva", "PARTITA IVA", {62, 237, 31, 4.8}, 6.4, Qt::AlignLeft},
      {"txtNote", "NOTE", {1, 265, 188, 4.8}, 6, Qt::AlignLeft},
  };
  // Only the name is filled, so the fields in the table must still give an item, with an empty
  // text.
  const PreparedReport sheet = preparedSheet({{"txtDipendente", "Bianchi Anna"}}, photo(10, 10));
  const std::vector<DrawItem>& items = sheet.pages.front().items;
  const DrawItem* name = onlyItemOf(sheet, "txtDipendente");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, "Bianchi Anna");
  EXPECT_PRED_FORMAT2(sameBox, name->box, QRectF(12, 12.2, 186, 6));
  EXPECT_EQ(name->font, (FontSpec{"Arial", 12, false}));
  EXPECT_EQ(name->colour, QColor(Qt::white));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const QRectF bar = c.bar.translated(10, 10);
    // Bars, frames and captions are found by place, not by name. The two empty strings stand where
    // a gtest predicate takes its expression texts; only the yes or no counts here.
    const auto at = [&](DrawItem::Kind kind, const QRectF& box) {
      return std::find_if(items.begin(), items.end(),
                          [&](const DrawItem& item) { return item.kind == kind && sameBox("", "", item.box, box); });
    };
    const auto barItem = at(DrawItem::Kind::Rectangle, bar);
    ASSERT_NE(barItem, items.end());
    EXPECT_EQ(barItem->fill, QColor(65, 105, 225));
    const auto frame = at(DrawItem::Kind::Rectangle, QRectF(bar.x(), bar.bottom(), bar.width(), 6));
    ASSERT_NE(frame, items.end());
    EXPECT_FALSE(frame->fill.isValid());
    const auto caption = at(DrawItem::Kind::Text, QRectF(bar.x() + 1, bar.y() + 1, bar.width() - 2, 3.6));
    ASSERT_NE(caption, items.end());
    EXPECT_EQ(caption->text, c.caption);
    EXPECT_EQ(caption->font, (FontSpec{"Arial", 8, true}));
    EXPECT_EQ(caption->colour, QColor(Qt::white));

    const DrawItem* value = onlyItemOf(sheet, c.field);
    ASSERT_NE(value, nullptr);
    EXPECT_PRED_FORMAT2(sameBox, value->box, QRectF(bar.x() + 1, bar.y() + c.valueTop, bar.width() - 2, 4));
    EXPECT_EQ(value->font, (FontSpec{"Arial", 8, false}));
    EXPECT_EQ(value->alignment, c.alignment);
    EXPECT_EQ(value->text, "");
  }
}

}  // namespace
}  // namespace quarvesto::reports
