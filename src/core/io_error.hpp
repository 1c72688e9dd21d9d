#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quarvesto {

// Every failure to reach a file of the program folder (archive, settings,
// password store, export) is reported as this one error; the windows turn it
// into their own message. Its text names the file and says in Italian what is
// wrong: "impossibile aprire l'archivio /cartella/2024.nsd: permesso negato".
class IoError : public std::runtime_error {
 public:
  IoError(const std::string& what, const std::filesystem::path& path, int errorNumber = 0);
  const std::filesystem::path& path() const { return path_; }
  // Why it failed: the system's reason in Italian, or what failed when there
  // is no system error.
  std::string reason() const;

 private:
  std::filesystem::path path_;
  std::string what_;
  int errorNumber_;
};

// The system's reason for a failure in Italian; for the rarer ones the
// system's own text in parentheses.
std::string systemErrorText(int errorNumber);

}  // namespace quarvesto
