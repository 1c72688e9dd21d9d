/*
 * Lays out the expense note from fixed measures in millimetres and fills it by field name.
 * NotePage adds the sections from top to bottom to one PageObjects, which then gives up its list.
 * The table of prefixed fields serves both steps: while the page is built it supplies the label
 * shown in an unfilled field, and on filling it picks the object to write to and the text to put
 * in front. Object names must therefore match between the table, the layout and the note window's
 * fields.
 */
#include "reports/note_page.hpp"

#include <array>

#include "reports/page_colours.hpp"
#include "reports/page_objects.hpp"

namespace quarvesto::reports {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// The objects printing a field after a fixed text. The page shows that text
// without its trailing blanks until it is filled.
struct Prefixed {
  const char* field;
  const char* object;
  const char* prefix;
};

// Only the note number has an object named differently from its field. The blanks ending a prefix
// separate it from the value, so they are part of the text.
constexpr Prefixed kPrefixed[] = {
    {"txtNumNota", "txtIntestazione", "NOTA SPESE N. "},
    {"txtTotAllegati", "txtTotAllegati", "N. TOTALE ALLEGATI:   "},
    {"txtDataPar", "txtDataPar", "DATA PARTENZA:   "},
    {"txtDataRie", "txtDataRie", "DATA RIENTRO:   "},
};

// Looks a window's field up regardless of case; null means the text is printed as it is, under the
// field's own name.
const Prefixed* prefixedField(const QString& field) {
  for (const Prefixed& row : kPrefixed)
    if (field.compare(QLatin1String(row.field), Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}

// Compares case exactly, as it is given the names spelled out in NotePage. `txtDataPar` yields
// "DATA PARTENZA:" and an object without a prefix an empty text.
QString designText(const QString& object) {
  for (const Prefixed& row : kPrefixed)
    if (object == QLatin1String(row.object)) return QString::fromLatin1(row.prefix).trimmed();
  return {};
}

// Holds the page while its sections are added; objects() moves the list out, so one NotePage
// serves for one call.
class NotePage {
 public:
  std::vector<ReportObject> objects() {
    title();
    issue();
    employee();
    expenses();
    totals();
    trip();
    remarks();
    signatures();
    return page_.take();
  }

 private:
  const QColor blue_{kRoyalBlue};
  const QColor bisque_{kBisque};
  PageObjects page_;

  // Fields go through here rather than straight to page_, or the prefixed ones would lack their
  // label on an unfilled page.
  void field(const QString& name, QRectF box, const TextLook& look) { page_.field(name, box, look, designText(name)); }

  // Four boxes one under the other, captions on the left of a dividing
  // line, the fields on its right.
  void captionedRows(qreal top, qreal captionX, const std::array<std::pair<QString, QString>, 4>& rows) {
    constexpr qreal kRowHeight = 6;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const qreal y = top + kRowHeight * static_cast<qreal>(i);
      page_.box({1, y, 188, kRowHeight});
      page_.caption(rows[i].first, {captionX, y + 1, 38, 4}, arial(8, kBold, kLeft));
      field(rows[i].second, {44, y + 1, 144, 4}, arial(8, kBold, kLeft));
    }
    // Runs to the foot of the last row: from 43, four rows of 6 mm take it to 67.
    page_.line({42, top}, {42, top + kRowHeight * static_cast<qreal>(rows.size())});
  }

  void title() {
    page_.box({1, 1, 188, 8}, blue_, blue_);
    field("txtIntestazione", {2, 2.2, 186, 6}, arial(12, kBold, kCentre, Qt::white));
  }

  void issue() {
    page_.box({1, 12, 42, 4.8}, bisque_, blue_);
    page_.caption("DATA EMISSIONE", {2, 13, 40, 3.6}, arial(8, kBold, kCentre));
    page_.box({1, 17, 42, 6});
    field("txtData", {2, 18, 40, 4.4}, arial(9, kBold, kCentre));
    page_.box({45, 12, 144, 4.8}, bisque_, blue_);
    page_.caption("UFFICIO EMITTENTE", {46, 13, 142, 3.6}, arial(8, kBold, kCentre));
    page_.box({45, 17, 144, 6});
    field("txtUfficio", {46, 18, 142, 4.4}, arial(9, kBold, kCentre));
    page_.icon("persona", {88, 25, 14, 12});
  }

  void employee() {
    page_.box({1, 38, 188, 4.8}, blue_, blue_);
    page_.caption("DATI DIPENDENTE", {2, 38.6, 186, 3.6}, arial(8, kBold, kCentre, Qt::white));
    // The outer two pairs of braces open the std::array and the array inside it, the inner ones a
    // caption and its field.
    captionedRows(43, 2,
                  {{{"Cognome e nome:", "txtDipendente"},
                    {"Tel. cellulare:", "txtTelCel"},
                    {"Codice fiscale:", "txtCodFisc"},
                    {"IBAN:", "txtIban"}}});
    page_.icon("mano_banconote", {87, 70, 16, 12});
  }

  // Three columns, reason, documents and amount, of six rows; the texts
  // stand 1.5 mm inside their boxes.
  void expenses() {
    page_.box({1, 84, 188, 5}, bisque_, blue_);
    page_.caption("SPESE SOSTENUTE", {2, 85, 186, 3.6}, arial(8, kBold, kCentre));
    struct Column {
      qreal x;
      qreal width;
      const char* head;
    };
    constexpr Column kColumns[] = {{1, 43, "CAUSALE"}, {46, 111, "DOCUMENTI ALLEGATI"}, {159, 30, "IMPORTO"}};
    // A text's box in a column, 1.5 mm in from either side: column 0, 43 wide from 1, gives 40
    // from 2.5.
    const auto cell = [&](int column, qreal top, qreal height) {
      return QRectF(kColumns[column].x + 1.5, top, kColumns[column].width - 3, height);
    };
    for (int c = 0; c < 3; ++c) {
      page_.box({kColumns[c].x, 90, kColumns[c].width, 5}, blue_, blue_);
      page_.caption(kColumns[c].head, cell(c, 90.6, 3.6), arial(6, kBold, kLeft, Qt::white));
    }
    const char* const kFixedReasons[] = {"TRASPORTO:", "PASTI:", "PERNOTTAMENTI:"};
    for (int k = 1; k <= 6; ++k) {
      // Rows start at 96, 102 and so on to 126, the last ending at 132, above the totals at 134.
      const qreal y = 96 + 6 * (k - 1);
      for (const Column& column : kColumns) page_.box({column.x, y, column.width, 6});
      // Two digits with a leading zero, so row 4 has `txtCausale04`.
      const QString row = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
      // The first three reasons are printed captions, so no `txtCausale01` to `txtCausale03`
      // exists and filling one of those names raises ReportError.
      if (k <= 3)
        page_.caption(kFixedReasons[k - 1], cell(0, y + 1, 4), arial(7, kBold, kLeft));
      else
        field("txtCausale" + row, cell(0, y + 1, 4), arial(7, kBold, kLeft));
      field("txtDocumenti" + row, cell(1, y + 1, 4), arial(7, kRegular, kLeft));
      field("txtImporto" + row, cell(2, y + 1, 4), arial(7, kBold, kRight));
    }
  }

  void totals() {
    page_.box({1, 134, 66, 6});
    field("txtTotAllegati", {2.5, 135, 63, 4}, arial(8, kBold, kLeft));
    page_.box({123, 134, 66, 6});
    page_.caption("TOTALE SPESE:", {124.5, 135, 31, 4}, arial(8, kBold, kLeft));
    field("txtImportoTot", {158.5, 135, 29, 4}, arial(8, kBold, kRight));
    page_.icon("treno", {88, 148, 14, 12});
  }

  void trip() {
    page_.box({1, 162, 188, 5}, blue_, blue_);
    page_.caption("DETTAGLI MISSIONE", {2, 162.8, 186, 3.6}, arial(8, kBold, kCentre, Qt::white));
    captionedRows(167, 2.5,
                  {{{"SCOPO DEL VIAGGIO:", "txtScopo"},
                    {"DESTINAZIONE:", "txtDestinazione"},
                    {"ITINERARIO:", "txtItinerario"},
                    {"MEZZI DI TRASPORTO:", "txtMezzi"}}});
    page_.box({1, 193, 69, 6});
    field("txtDataPar", {2.5, 194, 66, 4}, arial(8, kBold, kLeft));
    page_.box({120, 193, 69, 6});
    field("txtDataRie", {121.5, 194, 66, 4}, arial(8, kBold, kLeft));
    page_.icon("foglio_penna", {89, 209, 12, 12});
  }

  void remarks() {
    page_.box({1, 222.8, 188, 5}, bisque_, blue_);
    page_.caption("ANNOTAZIONI", {2, 223.8, 186, 3.6}, arial(8, kBold, kCentre));
    page_.box({1, 228, 188, 6});
    field("txtAnnotazioni", {3, 229, 184, 4}, arial(8, kBold, kCentre));
  }

  // Who signs, over a line with the blank signing space above it.
  void signatures() {
    struct Signature {
      qreal x;
      qreal width;
      const char* who;
    };
    constexpr Signature kSignatures[] = {{0, 80, "Il Responsabile Ufficio emittente"}, {109, 81, "Il Dipendente"}};
    for (const Signature& signature : kSignatures) {
      // The text's box ends at 251 and the line lies at 263, which leaves 12 mm to sign in.
      page_.caption(signature.who, {signature.x, 245, signature.width, 6}, arial(12, kBold, kCentre));
      page_.line({signature.x, 263}, {signature.x + 81, 263});
      page_.caption("(firma per esteso e leggibile)", {signature.x, 264, 81, 4.4}, arial(8, kRegular, kCentre));
    }
  }
};

}  // namespace

ReportTemplate notePageTemplate() {
  return {.name = QStringLiteral("Nota Spese"), .objects = NotePage().objects()};
}

void fillNotePage(ReportTemplate& page, const FieldTexts& fields) {
  page.orientation = QPageLayout::Portrait;
  for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
    const Prefixed* prefixed = prefixedField(field.key());
    // Trimmed before the prefix goes on, which keeps the prefix's own blanks: " 17 " in
    // `txtNumNota` prints as "NOTA SPESE N. 17" in `txtIntestazione`, and an empty field prints
    // the prefix alone.
    const QString text = printedText(field.value());
    if (prefixed)
      page.setText(QLatin1String(prefixed->object), QLatin1String(prefixed->prefix) + text);
    else
      page.setText(field.key(), text);
  }
}

}  // namespace quarvesto::reports
