#pragma once

#include <string>
#include <string_view>

#include "ini_file.hpp"
#include "program_folder.hpp"

namespace quarvesto {

// unins000.dll: the access password, scrambled, under [Accesso] Valore.
class PasswordStore {
 public:
  static constexpr std::string_view kSection = "Accesso";
  static constexpr std::string_view kKey = "Valore";

  explicit PasswordStore(const ProgramFolder& folder) : file_(folder.passwordStore()) {}

  // The decoded password. Raises IoError for a file that cannot be read or
  // holds no password (missing file, key or value) and crypt::DecodeError for a
  // damaged value.
  std::string read() const;
  // Scrambles the text as it is given and stores it.
  void write(std::string_view password) const;

 private:
  IniFile file_;
};

}  // namespace quarvesto
