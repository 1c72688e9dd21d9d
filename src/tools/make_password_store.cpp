// Writes unins000.dll with the initial password into a program folder.
#include <iostream>

#include "core/io_error.hpp"
#include "core/password_rules.hpp"
#include "core/password_store.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quarvesto-make-store FOLDER PASSWORD\n";
    return 2;
  }
  try {
    // Stored in the form the password change window stores a new password.
    quarvesto::PasswordStore(quarvesto::ProgramFolder(argv[1])).write(quarvesto::storedForm(argv[2]));
  } catch (const quarvesto::IoError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
