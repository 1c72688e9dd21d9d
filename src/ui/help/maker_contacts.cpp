/*
 * Reads the maker's contacts from the settings, replaces those that do not fit a strict pattern,
 * and builds the mail link.
 */
#include "ui/help/maker_contacts.hpp"

#include <QRegularExpression>
#include <QUrl>

#include "core/io_error.hpp"
#include "core/settings.hpp"
#include "ui/access_failure.hpp"
#include "ui/maker.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto {

namespace {

// Subject and body go into the link as they are, unencoded.
constexpr const char* kMailSubject = "Software Quarvesto";
constexpr const char* kMailBody = "Salve, desidererei avere le seguenti informazioni sul software in oggetto:";

// Trims before testing, so blanks round a value do not cost it its place. Each contact falls back
// separately.
QString checked(const std::string& value, bool (*fits)(const QString&), const char* fallback) {
  const QString text = ui::trimmed(ui::fromUtf8(value));
  return fits(text) ? text : QString::fromUtf8(fallback);
}

}  // namespace

bool isEmailAddress(const QString& text) {
  static const QRegularExpression shape(QStringLiteral(R"(^[A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$)"));
  return text.size() <= 254 && shape.match(text).hasMatch();
}

// Queries and fragments do not fit. QUrl adds checks the pattern lacks: port 99999 has five digits
// but is out of range.
bool isWebAddress(const QString& text) {
  static const QRegularExpression shape(
      QStringLiteral(R"(^https?://[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*(:[0-9]{1,5})?(/[A-Za-z0-9._~%/+=-]*)?$)"),
      QRegularExpression::CaseInsensitiveOption);
  return text.size() <= 2048 && shape.match(text).hasMatch() && QUrl(text, QUrl::StrictMode).isValid();
}

MakerContacts makerContacts(const ProgramFolder& folder) {
  // Both start empty, and an empty text fits neither pattern, so a failed read ends in the
  // fallbacks.
  std::string email;
  std::string web;
  try {
    const Settings settings(folder);
    email = settings.makerEmail();
    web = settings.makerWeb();
  } catch (const IoError& failure) {
    // An unreadable settings file gives the program's own contacts.
    ui::logFailure(nullptr, failure);
  }
  return {checked(email, &isEmailAddress, maker::kEmail), checked(web, &isWebAddress, maker::kWebAddress)};
}

// One arg() call fills all the places in a single pass, so a "%2" within the address is not taken
// for a placeholder.
QString makerMailLink(const QString& email) {
  return QStringLiteral("\"mailto:%1?subject=%2&body=%3\"")
      .arg(email, QString::fromUtf8(kMailSubject), QString::fromUtf8(kMailBody));
}

}  // namespace quarvesto
