/*
 * Shows message boxes with QMessageBox: the kind picks icon, title and buttons, and the text's
 * line breaks are normalised first.
 */
#include "ui/services/qt_message_service.hpp"

#include <QMessageBox>

namespace quarvesto::ui {

namespace {

struct BoxLook {
  QMessageBox::Icon icon;
  const char* title;
  QMessageBox::StandardButtons buttons;
};

BoxLook lookOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Plain:
      return {QMessageBox::NoIcon, "Quarvesto", QMessageBox::Ok};
    case MessageKind::Warning:
      return {QMessageBox::Warning, "Attenzione", QMessageBox::Ok | QMessageBox::Cancel};
    case MessageKind::Information:
      return {QMessageBox::Information, "Informazione", QMessageBox::Ok | QMessageBox::Cancel};
    case MessageKind::Error:
      return {QMessageBox::Critical, "Errore", QMessageBox::Ok | QMessageBox::Cancel};
    case MessageKind::Question:
      return {QMessageBox::Question, "Conferma", QMessageBox::Yes | QMessageBox::No};
  }
  // Reached only by a value outside the enumerators, which gets the plain look.
  return {QMessageBox::NoIcon, "Quarvesto", QMessageBox::Ok};
}

}  // namespace

QString displayLineBreaks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      out += c;
      continue;
    }
    out += u'\n';
    // Only two different characters form a pair, so "\n\n" stays two breaks; "a\n\r\nb" becomes
    // "a\n\nb", the first two break characters taken together and the last alone.
    const bool pair = i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c;
    if (pair) ++i;
  }
  return out;
}

bool QtMessageService::show(QWidget* parent, MessageKind kind, const QString& text) {
  const BoxLook look = lookOf(kind);
  QMessageBox box(look.icon, QString::fromUtf8(look.title), displayLineBreaks(text), look.buttons, parent);
  // OK, Cancel and No all give false; only question boxes offer Yes.
  return box.exec() == QMessageBox::Yes;
}

}  // namespace quarvesto::ui
