// Writes unins000.dll with the initial password into a program folder.
#include <iostream>

#include "core/io_error.hpp"
#include "core/password_store.hpp"
#include "core/text.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quarvesto-make-store FOLDER PASSWORD\n";
    return 2;
  }
  try {
    // Stored as the login window compares it: trimmed and upper-case.
    quarvesto::PasswordStore(quarvesto::ProgramFolder(argv[1]))
        .write(quarvesto::text::upper(quarvesto::text::trim(argv[2])));
  } catch (const quarvesto::IoError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
