/*
 * Checks the expense note page as draw items, before anything is painted. A set of field texts
 * goes through fillNotePage and prepare, and the result is compared with tables of what the page
 * should show: named objects for the fields, unnamed ones for the fixed captions, boxes, lines and
 * icons. Further tests cover blank, overlong, bracketed and unknown fields. A change to the page's
 * layout has to be repeated in these tables.
 */
#include "reports/note_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "prepared_items.hpp"
#include "reports/prepare.hpp"

namespace quarvesto::reports {
namespace {

using testing::onlyItemOf;
using testing::sameBox;

const QColor kBlue(65, 105, 225);
const QColor kBisque(255, 228, 196);
const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
// Most expected boxes are written relative to the margins; adding this to both coordinates gives
// the place on the paper, so 2, 18 becomes 12, 28.
constexpr qreal kMargin = 10;

// What the note window's fields hold: blanks and control characters around
// some of them.
FieldTexts noteFields() {
  // The number has blanks around it, txtCausale06 is only a tab and txtDataRie ends in a line
  // break; the expected texts below come without them. The total agrees with the amounts, 45,80 +
  // 32,00 + 110,00 + 18,50 + 6,00 = 212,30, but is handed in as a text of its own.
  return {
      {"txtNumNota", "  17 "},
      {"txtData", "05/03/2024"},
      {"txtUfficio", "Ufficio Acquisti Milano"},
      {"txtDipendente", "Rossi Mario"},
      {"txtTelCel", "333 1234567"},
      {"txtCodFisc", "RSSMRA80A01F205X"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtDocumenti01", "Biglietto Milano-Torino"},
      {"txtDocumenti02", "Ricevuta ristorante"},
      {"txtDocumenti03", "Fattura albergo"},
      {"txtDocumenti04", "Ricevuta taxi"},
      {"txtDocumenti05", "Scontrino parcheggio"},
      {"txtDocumenti06", ""},
      {"txtImporto01", "45,80"},
      {"txtImporto02", "32,00"},
      {"txtImporto03", "110,00"},
      {"txtImporto04", "18,50"},
      {"txtImporto05", "6,00"},
      {"txtImporto06", "0,00"},
      {"txtCausale04", "Taxi"},
      {"txtCausale05", "Parcheggio"},
      {"txtCausale06", "\t"},
      {"txtTotAllegati", "5"},
      {"txtImportoTot", "212,30"},
      {"txtScopo", "Riunione con il cliente"},
      {"txtDestinazione", "Torino"},
      {"txtItinerario", "Milano - Torino - Milano"},
      {"txtMezzi", "Treno"},
      {"txtDataPar", "04/03/2024"},
      {"txtDataRie", "05/03/2024\r\n"},
      {"txtAnnotazioni", "Nessuna"},
  };
}

PreparedReport preparedNote(const FieldTexts& fields) {
  ReportTemplate page = notePageTemplate();
  fillNotePage(page, fields);
  return prepare(page);
}

// One printed object and its expected look. The name is the object's on the page, which need not
// be a field's: txtIntestazione gets its text from txtNumNota.
struct FilledObject {
  const char* name;
  QRectF box;  // inside the margins
  qreal points;
  bool bold;
  Qt::Alignment alignment;
  QColor colour;
  const char* text;
};

// The expense rows are 6 mm apart, from 97 to 127. txtCausale starts at the fourth row, as the
// first three have fixed captions in its place. The heading, the attachment count and the two
// dates carry a prefix before the field's text.
const FilledObject kFilledObjects[] = {
    {"txtIntestazione", {2, 2.2, 186, 6}, 12, true, Qt::AlignHCenter, kWhite, "NOTA SPESE N. 17"},
    {"txtData", {2, 18, 40, 4.4}, 9, true, Qt::AlignHCenter, kBlack, "05/03/2024"},
    {"txtUfficio", {46, 18, 142, 4.4}, 9, true, Qt::AlignHCenter, kBlack, "Ufficio Acquisti Milano"},
    {"txtDipendente", {44, 44, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "Rossi Mario"},
    {"txtTelCel", {44, 50, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "333 1234567"},
    {"txtCodFisc", {44, 56, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "RSSMRA80A01F205X"},
    {"txtIban", {44, 62, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "IT60X0542811101000000123456"},
    {"txtDocumenti01", {47.5, 97, 108, 4}, 7, false, Qt::AlignLeft, kBlack, "Biglietto Milano-Torino"},
    {"txtDocumenti02", {47.5, 103, 108, 4}, 7, false, Qt::AlignLeft, kBlack, "Ricevuta ristorante"},
    {"txtDocumenti03", {47.5, 109, 108, 4}, 7, false, Qt::AlignLeft, kBlack, "Fattura albergo"},
    {"txtDocumenti04", {47.5, 115, 108, 4}, 7, false, Qt::AlignLeft, kBlack, "Ricevuta taxi"},
    {"txtDocumenti05", {47.5, 121, 108, 4}, 7, false, Qt::AlignLeft, kBlack, "Scontrino parcheggio"},
    {"txtDocumenti06", {47.5, 127, 108, 4}, 7, false, Qt::AlignLeft, kBlack, ""},
    {"txtImporto01", {160.5, 97, 27, 4}, 7, true, Qt::AlignRight, kBlack, "45,80"},
    {"txtImporto02", {160.5, 103, 27, 4}, 7, true, Qt::AlignRight, kBlack, "32,00"},
    {"txtImporto03", {160.5, 109, 27, 4}, 7, true, Qt::AlignRight, kBlack, "110,00"},
    {"txtImporto04", {160.5, 115, 27, 4}, 7, true, Qt::AlignRight, kBlack, "18,50"},
    {"txtImporto05", {160.5, 121, 27, 4}, 7, true, Qt::AlignRight, kBlack, "6,00"},
    {"txtImporto06", {160.5, 127, 27, 4}, 7, true, Qt::AlignRight, kBlack, "0,00"},
    {"txtCausale04", {2.5, 115, 40, 4}, 7, true, Qt::AlignLeft, kBlack, "Taxi"},
    {"txtCausale05", {2.5, 121, 40, 4}, 7, true, Qt::AlignLeft, kBlack, "Parcheggio"},
    {"txtCausale06", {2.5, 127, 40, 4}, 7, true, Qt::AlignLeft, kBlack, ""},
    {"txtTotAllegati", {2.5, 135, 63, 4}, 8, true, Qt::AlignLeft, kBlack, "N. TOTALE ALLEGATI:   5"},
    {"txtImportoTot", {158.5, 135, 29, 4}, 8, true, Qt::AlignRight, kBlack, "212,30"},
    {"txtScopo", {44, 168, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "Riunione con il cliente"},
    {"txtDestinazione", {44, 174, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "Torino"},
    {"txtItinerario", {44, 180, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "Milano - Torino - Milano"},
    {"txtMezzi", {44, 186, 144, 4}, 8, true, Qt::AlignLeft, kBlack, "Treno"},
    {"txtDataPar", {2.5, 194, 66, 4}, 8, true, Qt::AlignLeft, kBlack, "DATA PARTENZA:   04/03/2024"},
    {"txtDataRie", {121.5, 194, 66, 4}, 8, true, Qt::AlignLeft, kBlack, "DATA RIENTRO:   05/03/2024"},
    {"txtAnnotazioni", {3, 229, 184, 4}, 8, true, Qt::AlignHCenter, kBlack, "Nessuna"},
};

// Where the text starts for its alignment, and that it sits inside its box's height.
void expectAligned(const DrawItem& item) {
  // Alignment is a set of flags, so it is tested bit by bit, and left is what remains. For
  // txtImporto01 the box runs from 170.5 to 197.5 on the paper, so start plus width must come to
  // 197.5.
  const qreal start = item.baseline.x();
  if (item.alignment & Qt::AlignRight)
    EXPECT_NEAR(start + item.width, item.box.right(), 0.01);
  else if (item.alignment & Qt::AlignHCenter)
    EXPECT_NEAR(start + item.width / 2, item.box.center().x(), 0.01);
  else
    EXPECT_NEAR(start, item.box.left(), 0.01);
  // y grows downwards: in a box from 107 to 111 the baseline must lie between 109 and 111.
  EXPECT_GT(item.baseline.y(), item.box.center().y());
  EXPECT_LT(item.baseline.y(), item.box.bottom());
}

TEST(NotePage, EveryFieldIsPrintedInItsBoxWithItsLook) {
  const PreparedReport note = preparedNote(noteFields());
  ASSERT_EQ(note.pages.size(), 1u);
  EXPECT_EQ(note.name, "Nota Spese");
  EXPECT_EQ(note.orientation, QPageLayout::Portrait);
  EXPECT_EQ(note.paper, QSizeF(210, 297));
  for (const FilledObject& expected : kFilledObjects) {
    SCOPED_TRACE(expected.name);
    const DrawItem* item = onlyItemOf(note, expected.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawItem::Kind::Text);
    EXPECT_PRED_FORMAT2(sameBox, item->box, expected.box.translated(kMargin, kMargin));
    EXPECT_EQ(item->font, (FontSpec{"Arial", expected.points, expected.bold}));
    EXPECT_EQ(item->alignment, expected.alignment);
    EXPECT_EQ(item->colour, expected.colour);
    // An invalid colour means that the text has no background of its own.
    EXPECT_FALSE(item->background.isValid());
    EXPECT_EQ(item->text, QString::fromUtf8(expected.text));
    expectAligned(*item);
  }
}

// A blank field is not the same as an unfilled page: filling puts the prefix with its trailing
// blanks before the empty text, "NOTA SPESE N. ", while the untouched design prints "NOTA SPESE
// N." without them.
TEST(NotePage, EmptyFieldsKeepThePrefixesWithTheirBlanks) {
  FieldTexts empty = noteFields();
  // Replaces the values and keeps the names, so the fields are still filled, only with blanks.
  for (QString& text : empty) text = QStringLiteral("  ");
  const PreparedReport note = preparedNote(empty);
  const PreparedReport unfilled = prepare(notePageTemplate());
  struct Case {
    const char* object;
    const char* filled;
    const char* unfilled;
  };
  const Case cases[] = {
      {"txtIntestazione", "NOTA SPESE N. ", "NOTA SPESE N."},
      {"txtTotAllegati", "N. TOTALE ALLEGATI:   ", "N. TOTALE ALLEGATI:"},
      {"txtDataPar", "DATA PARTENZA:   ", "DATA PARTENZA:"},
      {"txtDataRie", "DATA RIENTRO:   ", "DATA RIENTRO:"},
      {"txtUfficio", "", ""},
      {"txtImportoTot", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    const DrawItem* filled = onlyItemOf(note, c.object);
    const DrawItem* design = onlyItemOf(unfilled, c.object);
    ASSERT_TRUE(filled && design);
    EXPECT_EQ(filled->text, c.filled);
    EXPECT_EQ(design->text, c.unfilled);
  }
}

TEST(NotePage, TextLongerThanItsBoxStaysOnOneLineCutAtTheBox) {
  FieldTexts fields = noteFields();
  // Twelve characters twenty times make 240, with a comma and a blank at the end. The expected
  // text comes from printedText, not from this raw string.
  const QString longText = QString(QStringLiteral("Via Roma 1, ")).repeated(20);
  fields["txtIban"] = longText;
  fields["txtImportoTot"] = QStringLiteral("1234567890123456789012345678901234567890");
  fields["txtAnnotazioni"] = QStringLiteral("prima riga\nseconda riga");
  const PreparedReport note = preparedNote(fields);

  const DrawItem* iban = onlyItemOf(note, "txtIban");
  ASSERT_NE(iban, nullptr);
  EXPECT_EQ(iban->text, printedText(longText));
  EXPECT_PRED_FORMAT2(sameBox, iban->box, QRectF(54, 72, 144, 4));
  EXPECT_NEAR(iban->baseline.x(), iban->box.left(), 0.01);
  // The width is that of the whole text, above 288 mm for a box of 144 mm. The item keeps the full
  // text beside its box, and the cutting is left to the painting.
  EXPECT_GT(iban->width, iban->box.width() * 2);

  // Right-aligned: the end shows, the start is cut off.
  const DrawItem* total = onlyItemOf(note, "txtImportoTot");
  ASSERT_NE(total, nullptr);
  EXPECT_PRED_FORMAT2(sameBox, total->box, QRectF(168.5, 145, 29, 4));
  EXPECT_NEAR(total->baseline.x() + total->width, total->box.right(), 0.01);
  // The text starts left of the box: 40 digits need more than its 29 mm, and the right edge is the
  // one that holds.
  EXPECT_LT(total->baseline.x(), total->box.left());

  const DrawItem* remarks = onlyItemOf(note, "txtAnnotazioni");
  ASSERT_NE(remarks, nullptr);
  // A line break inside the text becomes one blank, which keeps the field on a single line.
  EXPECT_EQ(remarks->text, "prima riga seconda riga");
}

TEST(NotePage, BracketedTextIsPrintedLiterally) {
  // Texts that look like placeholders, markup or escapes. "[txtNumNota]" even names a field that
  // is being filled, so a substitution would show.
  const QString bracketed[] = {"[DATE]", "[Totale] & <b>x</b>", "[txtNumNota]", "&&[PAGE#]"};
  for (const QString& text : bracketed) {
    FieldTexts fields = noteFields();
    fields["txtDipendente"] = text;
    fields["txtNumNota"] = text;
    const PreparedReport note = preparedNote(fields);
    const DrawItem* name = onlyItemOf(note, "txtDipendente");
    const DrawItem* heading = onlyItemOf(note, "txtIntestazione");
    ASSERT_TRUE(name && heading);
    EXPECT_EQ(name->text, text);
    EXPECT_EQ(heading->text, "NOTA SPESE N. " + text);
  }
}

TEST(NotePage, AFieldThePageDoesNotPrintIsRefused) {
  ReportTemplate page = notePageTemplate();
  // The map holds only the unknown name. Leaving fields out is allowed, as the PDF tests do;
  // naming one the page lacks is not.
  EXPECT_THROW(fillNotePage(page, {{"txtSconosciuto", "x"}}), ReportError);
}

// The fixed captions, boxes, lines and icons of the page.
struct Caption {
  const char* text;
  QRectF box;
  qreal points;
  bool bold;
  QColor colour;
};

// The signature hint appears twice with the same text, at 0 and at 109, so a caption is recognised
// by its text and left edge together.
const Caption kCaptions[] = {
    {"DATA EMISSIONE", {2, 13, 40, 3.6}, 8, true, kBlack},
    {"UFFICIO EMITTENTE", {46, 13, 142, 3.6}, 8, true, kBlack},
    {"DATI DIPENDENTE", {2, 38.6, 186, 3.6}, 8, true, kWhite},
    {"Cognome e nome:", {2, 44, 38, 4}, 8, true, kBlack},
    {"Tel. cellulare:", {2, 50, 38, 4}, 8, true, kBlack},
    {"Codice fiscale:", {2, 56, 38, 4}, 8, true, kBlack},
    {"IBAN:", {2, 62, 38, 4}, 8, true, kBlack},
    {"SPESE SOSTENUTE", {2, 85, 186, 3.6}, 8, true, kBlack},
    {"CAUSALE", {2.5, 90.6, 40, 3.6}, 6, true, kWhite},
    {"DOCUMENTI ALLEGATI", {47.5, 90.6, 108, 3.6}, 6, true, kWhite},
    {"IMPORTO", {160.5, 90.6, 27, 3.6}, 6, true, kWhite},
    {"TRASPORTO:", {2.5, 97, 40, 4}, 7, true, kBlack},
    {"PASTI:", {2.5, 103, 40, 4}, 7, true, kBlack},
    {"PERNOTTAMENTI:", {2.5, 109, 40, 4}, 7, true, kBlack},
    {"TOTALE SPESE:", {124.5, 135, 31, 4}, 8, true, kBlack},
    {"DETTAGLI MISSIONE", {2, 162.8, 186, 3.6}, 8, true, kWhite},
    {"SCOPO DEL VIAGGIO:", {2.5, 168, 38, 4}, 8, true, kBlack},
    {"DESTINAZIONE:", {2.5, 174, 38, 4}, 8, true, kBlack},
    {"ITINERARIO:", {2.5, 180, 38, 4}, 8, true, kBlack},
    {"MEZZI DI TRASPORTO:", {2.5, 186, 38, 4}, 8, true, kBlack},
    {"ANNOTAZIONI", {2, 223.8, 186, 3.6}, 8, true, kBlack},
    {"Il Responsabile Ufficio emittente", {0, 245, 80, 6}, 12, true, kBlack},
    {"Il Dipendente", {109, 245, 81, 6}, 12, true, kBlack},
    {"(firma per esteso e leggibile)", {0, 264, 81, 4.4}, 8, false, kBlack},
    {"(firma per esteso e leggibile)", {109, 264, 81, 4.4}, 8, false, kBlack},
};

struct Shape {
  QRectF box;
  // Left as `{}` for a box that is only a frame: the colour is then invalid and compares equal to
  // that of an item without a fill.
  QColor fill;
  QColor frame;
};

// Lists the bars and single frames by hand and adds the regular rows in loops: 17 + 8 + 6 x 3 = 43
// boxes. The test compares this number with the page, so a box added to the page needs an entry
// here.
std::vector<Shape> expectedShapes() {
  std::vector<Shape> shapes = {
      {{1, 1, 188, 8}, kBlue, kBlue},   {{1, 12, 42, 4.8}, kBisque, kBlue}, {{45, 12, 144, 4.8}, kBisque, kBlue},
      {{1, 17, 42, 6}, {}, kBlack},     {{45, 17, 144, 6}, {}, kBlack},     {{1, 38, 188, 4.8}, kBlue, kBlue},
      {{1, 162, 188, 5}, kBlue, kBlue}, {{1, 84, 188, 5}, kBisque, kBlue},  {{1, 222.8, 188, 5}, kBisque, kBlue},
      {{1, 90, 43, 5}, kBlue, kBlue},   {{46, 90, 111, 5}, kBlue, kBlue},   {{159, 90, 30, 5}, kBlue, kBlue},
      {{1, 134, 66, 6}, {}, kBlack},    {{123, 134, 66, 6}, {}, kBlack},    {{1, 193, 69, 6}, {}, kBlack},
      {{120, 193, 69, 6}, {}, kBlack},  {{1, 228, 188, 6}, {}, kBlack},
  };
  // Four rows for the employee and four for the trip, each 6 mm high, so a row ends where the next
  // one starts: 43, 49, 55, 61, with 67 as the lower edge.
  for (qreal y : {43, 49, 55, 61, 167, 173, 179, 185}) shapes.push_back({{1, y, 188, 6}, {}, kBlack});
  for (qreal y : {96, 102, 108, 114, 120, 126})
    for (QRectF cell : {QRectF(1, y, 43, 6), QRectF(46, y, 111, 6), QRectF(159, y, 30, 6)})
      shapes.push_back({cell, {}, kBlack});
  return shapes;
}

TEST(NotePage, CaptionsBoxesLinesAndIconsStandWhereThePageShowsThem) {
  const PreparedReport note = preparedNote(noteFields());
  const std::vector<DrawItem>& items = note.pages.front().items;
  // Fixed parts of the page have no name, which tells them from the fields. The pointers lead into
  // `items`, so `note` has to outlive them; they keep the order of the page.
  const auto unnamed = [&](DrawItem::Kind kind) {
    std::vector<const DrawItem*> found;
    for (const DrawItem& item : items)
      if (item.kind == kind && item.name.isEmpty()) found.push_back(&item);
    return found;
  };

  const std::vector<const DrawItem*> captions = unnamed(DrawItem::Kind::Text);
  // The equal count together with the search below means that no caption is missing and none is
  // extra.
  ASSERT_EQ(captions.size(), std::size(kCaptions));
  for (const Caption& expected : kCaptions) {
    SCOPED_TRACE(expected.text);
    // Only the left edge takes part in the search, so a caption at a wrong height is still found
    // and then fails the box check instead.
    const auto found = std::find_if(captions.begin(), captions.end(), [&](const DrawItem* item) {
      return item->text == expected.text && qAbs(item->box.x() - expected.box.x() - kMargin) < 0.01;
    });
    ASSERT_NE(found, captions.end());
    const DrawItem* caption = *found;
    EXPECT_PRED_FORMAT2(sameBox, caption->box, expected.box.translated(kMargin, kMargin));
    EXPECT_EQ(caption->font, (FontSpec{"Arial", expected.points, expected.bold}));
    EXPECT_EQ(caption->colour, expected.colour);
  }

  const std::vector<Shape> shapes = expectedShapes();
  const std::vector<const DrawItem*> boxes = unnamed(DrawItem::Kind::Rectangle);
  ASSERT_EQ(boxes.size(), shapes.size());
  for (const Shape& expected : shapes) {
    const QRectF box = expected.box.translated(kMargin, kMargin);
    // Order is free here, but place, fill and frame must fit one and the same item.
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const DrawItem* item) {
      return sameBox("", "", item->box, box) && item->fill == expected.fill && item->frame == expected.frame;
    });
    EXPECT_NE(found, boxes.end()) << "no box at " << box.x() << ", " << box.y();
  }

  // Lines are boxes without width or height. The upright ones at 52 part labels from values over
  // four rows, 53 to 53 + 4 x 6 = 77 for the first; the level ones stand 1 mm above the signature
  // hints at 274. The vectors are compared in order.
  std::vector<QRectF> lines;
  for (const DrawItem* line : unnamed(DrawItem::Kind::Line)) lines.push_back(line->box);
  EXPECT_EQ(lines, (std::vector<QRectF>{{52, 53, 0, 24}, {52, 177, 0, 24}, {10, 273, 81, 0}, {119, 273, 81, 0}}));

  // Each icon fills its box's width or height, centred in it.
  const QRectF iconBoxes[] = {{98, 35, 14, 12}, {97, 80, 16, 12}, {98, 158, 14, 12}, {99, 219, 12, 12}};
  // Icons have no name or text to search by, so they are matched by index and their order on the
  // page matters. The boxes above are already paper positions and need no shift.
  const std::vector<const DrawItem*> icons = unnamed(DrawItem::Kind::Picture);
  ASSERT_EQ(icons.size(), std::size(iconBoxes));
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(icons[i]->image.isNull());
    EXPECT_TRUE(iconBoxes[i].adjusted(-0.01, -0.01, 0.01, 0.01).contains(icons[i]->box));
    // Filling one direction is enough, as an icon of another shape than its box leaves room in the
    // other.
    EXPECT_TRUE(qAbs(icons[i]->box.width() - iconBoxes[i].width()) < 0.01 ||
                qAbs(icons[i]->box.height() - iconBoxes[i].height()) < 0.01);
    EXPECT_NEAR(icons[i]->box.center().x(), iconBoxes[i].center().x(), 0.01);
    EXPECT_NEAR(icons[i]->box.center().y(), iconBoxes[i].center().y(), 0.01);
  }
}

}  // namespace
}  // namespace quarvesto::reports
