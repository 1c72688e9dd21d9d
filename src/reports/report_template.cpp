#include "reports/report_template.hpp"

namespace quarvesto::reports {

namespace {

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

ReportObject* ReportTemplate::findObject(const QString& name) {
  return const_cast<ReportObject*>(std::as_const(*this).findObject(name));
}

const ReportObject* ReportTemplate::findObject(const QString& name) const {
  if (const ReportObject* found = findIn(objects, name)) return found;
  for (const Band& band : bands)
    if (const ReportObject* found = findIn(band.objects, name)) return found;
  return nullptr;
}

Band* ReportTemplate::findBand(const QString& name) {
  return findIn(bands, name);
}

ReportObject& ReportTemplate::object(const QString& name) {
  if (ReportObject* found = findObject(name)) return *found;
  throw ReportError("il modello \"" + this->name.toStdString() + "\" non contiene l'oggetto " + name.toStdString());
}

void ReportTemplate::setText(const QString& name, const QString& text) {
  object(name).lines = QStringList{text};
}

void ReportTemplate::setLines(const QString& name, const QStringList& lines) {
  object(name).lines = lines;
}

void ReportTemplate::setPicture(const QString& name, const QImage& picture) {
  object(name).picture = picture;
}

void ReportTemplate::setHeight(const QString& name, qreal millimetres) {
  if (Band* band = findBand(name)) {
    band->height = millimetres;
    return;
  }
  object(name).box.setHeight(millimetres);
}

}  // namespace quarvesto::reports
