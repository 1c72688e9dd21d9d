/*
 * Looks up and fills the named objects of a template. The setters go through object(), which turns
 * a failed lookup into ReportError, while the find methods answer nullptr. The pointers lead into
 * the template's own vectors, so they hold only until those vectors change.
 */
#include "reports/report_template.hpp"

namespace quarvesto::reports {

namespace {

// An empty name matches nothing, not even another empty one, so unnamed captions are never found.
bool sameName(const QString& a, const QString& b) {
  return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

template <typename Items>
auto findIn(Items& items, const QString& name) -> decltype(&items.front()) {
  for (auto& item : items)
    if (sameName(item.name, name)) return &item;
  return nullptr;
}

}  // namespace

ReportObject* ReportTemplate::findObject(const QString& objectName) {
  return const_cast<ReportObject*>(std::as_const(*this).findObject(objectName));
}

const ReportObject* ReportTemplate::findObject(const QString& objectName) const {
  // Page objects come before band objects; the first match wins when a name occurs twice.
  if (const ReportObject* found = findIn(objects, objectName)) return found;
  for (const Band& band : bands)
    if (const ReportObject* found = findIn(band.objects, objectName)) return found;
  return nullptr;
}

Band* ReportTemplate::findBand(const QString& bandName) {
  return findIn(bands, bandName);
}

ReportObject& ReportTemplate::object(const QString& objectName) {
  if (ReportObject* found = findObject(objectName)) return *found;
  throw ReportError("il modello \"" + name.toStdString() + "\" non contiene l'oggetto " + objectName.toStdString());
}

void ReportTemplate::setText(const QString& objectName, const QString& text) {
  // Replaces all earlier lines; an empty text still leaves one entry.
  object(objectName).lines = QStringList{text};
}

void ReportTemplate::setLines(const QString& objectName, const QStringList& lines) {
  object(objectName).lines = lines;
}

void ReportTemplate::setPicture(const QString& objectName, const QImage& picture) {
  object(objectName).picture = picture;
}

void ReportTemplate::setHeight(const QString& objectOrBand, qreal millimetres) {
  // A band wins over an object of the same name, and the objects in it keep their heights.
  if (Band* band = findBand(objectOrBand)) {
    band->height = millimetres;
    return;
  }
  object(objectOrBand).box.setHeight(millimetres);
}

}  // namespace quarvesto::reports
