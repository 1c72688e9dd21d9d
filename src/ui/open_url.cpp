#include "ui/open_url.hpp"

#include <QUrl>

namespace quarvesto {

namespace {

// Addresses the shell gets as they are; everything else is a path.
constexpr const char* kAddressPrefixes[] = {"mailto:", "http://", "https://"};

QString withoutQuotes(const QString& command) {
  if (command.size() >= 2 && command.startsWith(u'"') && command.endsWith(u'"'))
    return command.mid(1, command.size() - 2);
  return command;
}

bool isAddress(const QString& target) {
  for (const char* prefix : kAddressPrefixes) {
    if (target.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

QString mailLink(const QString& address) {
  return QStringLiteral("\"mailto:%1\"").arg(QString::fromLatin1(QUrl::toPercentEncoding(address, "@")));
}

void TMisc::Open(ui::ShellService& shell, const QString& sCommand) {
  const QString target = withoutQuotes(sCommand);
  // A mail link carries its subject and body with blanks, unencoded.
  shell.open(isAddress(target) ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(target));
}

}  // namespace quarvesto
