#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// A page template: named objects placed in millimetres. Filling sets texts,
// lines, pictures and heights by name; prepare() lays a filled template out
// into pages (prepare.hpp).
namespace quarvesto::reports {

// A template that cannot be filled as asked: a name it does not hold.
class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A font as the templates name it ("Arial", "Courier New", "Verdana"); the
// printed face is chosen by printFont() (print_fonts.hpp).
struct FontSpec {
  QString family{};
  qreal points = 8;
  bool bold = false;

  bool operator==(const FontSpec&) const = default;
};

struct TextLook {
  FontSpec font{};
  QColor colour = Qt::black;
  QColor background{};  // invalid: no background
  Qt::Alignment alignment = Qt::AlignLeft;
};

struct ReportObject {
  enum class Kind { Text, Rectangle, Line, Picture };

  Kind kind = Kind::Text;
  QString name{};  // empty for captions and shapes nobody fills
  // Millimetres from the top-left corner of the area inside the page margins,
  // or of the band that holds the object. A line runs from the top-left to
  // the bottom-right corner (one of width and height is 0).
  QRectF box{};

  // Text: one line, or one entry per line when multiLine.
  TextLook look{};
  QStringList lines{};
  bool multiLine = false;
  qreal lineHeight = 0;  // millimetres per line of a multi-line text

  // Rectangle: invalid colours are left out; lines use `frame`.
  QColor fill{};
  QColor frame{};

  // Picture: scaled to fit the box keeping its proportions, centred.
  QImage picture{};
};

// A horizontal strip of the list report, printed once in template order and
// as wide as the area inside the margins.
struct Band {
  QString name{};
  qreal height = 0;       // millimetres
  bool canSplit = false;  // may go on over the next page, between its items
  std::vector<ReportObject> objects{};
};

class ReportTemplate {
 public:
  QString name{};  // also the printed document's title
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins{10, 10, 10, 10};    // millimetres
  std::vector<ReportObject> objects{};  // standing directly on the first page
  std::vector<Band> bands{};

  // Names are compared without regard to case; nullptr when there is none.
  ReportObject* findObject(const QString& objectName);
  const ReportObject* findObject(const QString& objectName) const;
  Band* findBand(const QString& bandName);

  // Each raises ReportError when the template holds no such object.
  void setText(const QString& object, const QString& text);
  void setLines(const QString& object, const QStringList& lines);
  void setPicture(const QString& object, const QImage& picture);
  // An object's or a band's height, in millimetres.
  void setHeight(const QString& objectOrBand, qreal millimetres);

 private:
  ReportObject& object(const QString& objectName);
};

}  // namespace quarvesto::reports
