#include "password_store.hpp"

#include "crypt.hpp"
#include "text.hpp"

namespace quarvesto {

std::string PasswordStore::read() const {
  return crypt::decode(file_.read(kSection, kKey));
}

void PasswordStore::write(std::string_view password) const {
  file_.write(kSection, kKey, text::trim(crypt::encode(password)));
}

}  // namespace quarvesto
