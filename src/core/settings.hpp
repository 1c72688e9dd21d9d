#pragma once

#include <string>
#include <string_view>

#include "ini_file.hpp"
#include "program_folder.hpp"
#include "text.hpp"

namespace quarvesto {

// Quarvesto.ini: the issuing office of the notes, the starting number of
// their numbering, the maker's contacts and the windows' contrast. Values are read and written as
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
  static constexpr std::string_view kLookSection = "Aspetto";
  static constexpr std::string_view kHighContrastKey = "Contrasto elevato";

  explicit Settings(const ProgramFolder& folder) : file_(folder.settingsFile()) {}

  std::string office() const { return file_.read(kNotesSection, kOfficeKey); }
  void setOffice(std::string_view value) const { file_.write(kNotesSection, kOfficeKey, value); }
  std::string startNumber() const { return file_.read(kNumberingSection, kStartKey); }
  void setStartNumber(std::string_view value) const { file_.write(kNumberingSection, kStartKey, value); }
  std::string makerEmail() const { return file_.read(kContactsSection, kEmailKey); }
  std::string makerWeb() const { return file_.read(kContactsSection, kWebKey); }
  // "Contrasto elevato=1" under [Aspetto]: the windows in high contrast.
  bool highContrast() const { return text::trim(file_.read(kLookSection, kHighContrastKey)) == "1"; }

 private:
  IniFile file_;
};

}  // namespace quarvesto
