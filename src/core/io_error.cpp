/*
 * Turns a failed file operation into an Italian message. The constructor builds the full text for
 * what(), while reason() gives only the cause, worked out from the stored number at each call.
 * Both use systemErrorText(), so they word an error alike; the number 0 means no system error.
 */
#include "io_error.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace quarvesto {

namespace {

struct ErrorText {
  int number;
  std::string_view text;
};

// The size must equal the number of rows: a larger one would add empty rows with number 0, a
// smaller one does not compile.
constexpr std::array<ErrorText, 15> kErrorTexts = {{
    {ENOENT, "il file o la cartella non esiste"},
    {EACCES, "permesso negato"},
    {EPERM, "operazione non permessa"},
    {EROFS, "il disco è in sola lettura"},
    {ENOSPC, "spazio esaurito sul disco"},
    {EDQUOT, "spazio esaurito sul disco (quota superata)"},
    {EFBIG, "il file supera la dimensione consentita"},
    {ELOOP, "troppi collegamenti simbolici"},
    {EISDIR, "è una cartella, non un file"},
    {ENOTDIR, "una parte del percorso non è una cartella"},
    {ENAMETOOLONG, "nome troppo lungo"},
    {EIO, "errore di lettura o scrittura sul disco"},
    {EMFILE, "troppi file aperti"},
    {ENFILE, "troppi file aperti nel sistema"},
    {EBUSY, "il file è in uso"},
}};

// A free function, since it runs for the base class, before the members exist.
std::string describe(const std::string& what, const std::filesystem::path& path, int errorNumber) {
  std::string message = what + ": " + path.string();
  if (errorNumber != 0) message += ": " + systemErrorText(errorNumber);
  return message;
}

}  // namespace

std::string systemErrorText(int errorNumber) {
  const auto* known =
      std::find_if(kErrorTexts.begin(), kErrorTexts.end(), [&](const ErrorText& e) { return e.number == errorNumber; });
  if (known != kErrorTexts.end()) return std::string(known->text);
  // strerror may reuse its buffer, so its text is copied at once.
  return "errore di sistema (" + std::string(std::strerror(errorNumber)) + ")";
}

IoError::IoError(const std::string& what, const std::filesystem::path& path, int errorNumber)
    : std::runtime_error(describe(what, path, errorNumber)), path_(path), what_(what), errorNumber_(errorNumber) {}

std::string IoError::reason() const {
  return errorNumber_ != 0 ? systemErrorText(errorNumber_) : what_;
}

}  // namespace quarvesto
