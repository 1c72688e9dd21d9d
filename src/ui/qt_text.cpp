/*
 * Converts texts and paths between Qt and core, leaving trimming and case folding to core.
 */
#include "ui/qt_text.hpp"

#include <QFile>

#include "core/text.hpp"

namespace quarvesto::ui {

QString trimmed(const QString& s) {
  return fromUtf8(text::trim(toUtf8(s)));
}

QString upperAz(const QString& s) {
  return fromUtf8(text::upper(toUtf8(s)));
}

std::filesystem::path toPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Needs native() to be a narrow string, as on Linux.
QString fromPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

}  // namespace quarvesto::ui
