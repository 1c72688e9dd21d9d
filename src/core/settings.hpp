#pragma once

#include <string>
#include <string_view>

#include "ini_file.hpp"
#include "program_folder.hpp"

namespace quarvesto {

// Quarvesto.ini: the issuing office of the notes and the starting number of
// their numbering. Values are read and written as they stand.
class Settings {
 public:
  static constexpr std::string_view kNotesSection = "Note Spese";
  static constexpr std::string_view kOfficeKey = "Ufficio Emittente";
  static constexpr std::string_view kNumberingSection = "Numerazione Note Spese";
  static constexpr std::string_view kStartKey = "Inizio";

  explicit Settings(const ProgramFolder& folder) : file_(folder.settingsFile()) {}

  std::string office() const { return file_.read(kNotesSection, kOfficeKey); }
  void setOffice(std::string_view value) const { file_.write(kNotesSection, kOfficeKey, value); }
  std::string startNumber() const { return file_.read(kNumberingSection, kStartKey); }
  void setStartNumber(std::string_view value) const { file_.write(kNumberingSection, kStartKey, value); }

 private:
  IniFile file_;
};

}  // namespace quarvesto
