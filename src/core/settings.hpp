#pragma once

#include <string>
#include <string_view>

#include "ini_file.hpp"
#include "program_folder.hpp"

namespace quarvesto {

// Quarvesto.ini: the issuing office of the notes, the starting number of
// their numbering and the maker's contacts. Values are read and written as
// they stand.
class Settings {
 public:
  static constexpr std::string_view kNotesSection = "Note Spese";
  static constexpr std::string_view kOfficeKey = "Ufficio Emittente";
  static constexpr std::string_view kNumberingSection = "Numerazione Note Spese";
  static constexpr std::string_view kStartKey = "Inizio";
  static constexpr std::string_view kContactsSection = "Contatti";
  static constexpr std::string_view kEmailKey = "Email";
  static constexpr std::string_view kWebKey = "Web";

  explicit Settings(const ProgramFolder& folder) : file_(folder.settingsFile()) {}

  std::string office() const { return file_.read(kNotesSection, kOfficeKey); }
  void setOffice(std::string_view value) const { file_.write(kNotesSection, kOfficeKey, value); }
  std::string startNumber() const { return file_.read(kNumberingSection, kStartKey); }
  void setStartNumber(std::string_view value) const { file_.write(kNumberingSection, kStartKey, value); }
  std::string makerEmail() const { return file_.read(kContactsSection, kEmailKey); }
  std::string makerWeb() const { return file_.read(kContactsSection, kWebKey); }

 private:
  IniFile file_;
};

}  // namespace quarvesto
