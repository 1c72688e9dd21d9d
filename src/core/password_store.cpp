#include "password_store.hpp"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "crypt.hpp"
#include "io_error.hpp"
#include "text.hpp"

namespace quarvesto {

std::string PasswordStore::read() const {
  std::error_code unknown;
  if (!std::filesystem::exists(file_.path(), unknown))
    throw IoError("impossibile leggere il file delle password", file_.path(), ENOENT);
  std::string password = crypt::decode(file_.read(kSection, kKey));
  // No typed password can match an empty one: such a store would lock everyone out.
  if (password.empty()) throw IoError("il file delle password non contiene alcuna password", file_.path());
  return password;
}

void PasswordStore::write(std::string_view password) const {
  file_.write(kSection, kKey, text::trim(crypt::encode(password)));
}

}  // namespace quarvesto
