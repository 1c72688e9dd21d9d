#pragma once

#include <QString>

#include "core/program_folder.hpp"

namespace quarvesto {

// The maker's e-mail and web address, as the information and credits windows
// and the launcher give them: section [Contatti], keys Email and Web of
// Quarvesto.ini, read when asked. A value missing, unreadable or not of the
// right shape gives the program's own, so that the file cannot hand the shell
// anything but a mail address or a web page.
struct MakerContacts {
  QString email;
  QString web;
};

MakerContacts makerContacts(const ProgramFolder& folder);

// "name@domain.tld" and nothing else: no blanks, quotes, '?' or '&'.
bool isEmailAddress(const QString& text);
// "http://" or "https://", a host and an optional path, without blanks or quotes.
bool isWebAddress(const QString& text);

// The link that opens a new message to the maker, quoted for TMisc::Open.
QString makerMailLink(const QString& email);

}  // namespace quarvesto
