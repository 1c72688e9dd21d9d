#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

// The bridge between Qt's strings and core's UTF-8 text and paths.
namespace quarvesto::ui {

inline std::string toUtf8(const QString& s) {
  return s.toStdString();
}
inline QString fromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Core's trimming: every character up to U+0020 goes at both ends.
QString trimmed(const QString& s);
// Core's case folding: only a-z become A-Z.
QString upperAz(const QString& s);

std::filesystem::path toPath(const QString& path);
QString fromPath(const std::filesystem::path& path);

}  // namespace quarvesto::ui
