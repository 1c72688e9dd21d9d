#include "password_store.hpp"

#include "crypt.hpp"
#include "io_error.hpp"
#include "text.hpp"

namespace quarvesto {

std::string PasswordStore::read() const {
  std::string password = crypt::decode(file_.read(kSection, kKey));
  // No typed password can match an empty one: such a store would lock everyone out.
  if (password.empty()) throw IoError("il file delle password non contiene alcuna password", file_.path());
  return password;
}

void PasswordStore::write(std::string_view password) const {
  file_.write(kSection, kKey, text::trim(crypt::encode(password)));
}

}  // namespace quarvesto
