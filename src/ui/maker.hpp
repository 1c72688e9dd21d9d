#pragma once

// The maker of the program, as the launcher and the information windows show it.
namespace quarvesto::maker {

inline constexpr const char* kName = "Quarvesto Software";
// The contacts the settings file may replace ([Contatti] Email and Web).
inline constexpr const char* kEmail = "info@quarvesto.it";
inline constexpr const char* kWebAddress = "https://www.quarvesto.it";

}  // namespace quarvesto::maker
