#include "core/xlsx_library.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/library_error.hpp"

namespace quarvesto {
namespace {

// A library that is missing, or is not libxlsxwriter, is a part of the
// installation that is missing, told as such: no file of the user is at fault.
TEST(XlsxLibrary, ALibraryThatCannotBeLoadedIsToldAsSuch) {
  struct Case {
    const char* file;
    std::string told;
  };
  const Case cases[] = {
      {"libquarvesto-nessuna.so.0", "impossibile caricare la libreria per i file Excel libquarvesto-nessuna.so.0 ("},
      {"libc.so.6", "la libreria per i file Excel libc.so.6 non ha la funzione workbook_new_opt"},
  };
  for (const Case& c : cases) {
    try {
      loadXlsxLibrary(c.file);
      ADD_FAILURE() << c.file << " was loaded";
    } catch (const LibraryError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.told, 0), 0u) << e.what();
    }
  }
  EXPECT_NO_THROW(xlsxLibrary());
}

}  // namespace
}  // namespace quarvesto
