/*
 * Loads the Excel-writing library at run time and fills a table of function pointers through which
 * its callers reach it. The first call of xlsxLibrary does the loading, and later calls share the
 * same table. A library that cannot be opened, or that lacks one of the functions, ends in
 * LibraryError.
 */
#include "xlsx_library.hpp"

#include <dlfcn.h>

#include <string>

#include "library_error.hpp"

namespace quarvesto {

namespace {

template <class Function>
void resolve(void* handle, const char* file, const char* name, Function& into) {
  // The pointer type comes from the table's field; dlsym knows only the name, so a field whose
  // signature differs from the library's would go unnoticed here.
  into = reinterpret_cast<Function>(::dlsym(handle, name));
  if (into == nullptr)
    throw LibraryError(std::string("la libreria per i file Excel ") + file + " non ha la funzione " + name);
}

}  // namespace

XlsxLibrary loadXlsxLibrary(const char* file) {
  // Kept for the life of the process: the functions stay valid.
  void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror clears its message when read, so it is called once and kept; it may also return
    // null.
    const char* reason = ::dlerror();
    throw LibraryError(std::string("impossibile caricare la libreria per i file Excel ") + file +
                       (reason != nullptr ? std::string(" (") + reason + ")" : std::string()));
  }
  XlsxLibrary library{};
  resolve(handle, file, "workbook_new_opt", library.workbookNew);
  resolve(handle, file, "workbook_add_worksheet", library.addWorksheet);
  resolve(handle, file, "workbook_add_format", library.addFormat);
  resolve(handle, file, "workbook_close", library.close);
  resolve(handle, file, "lxw_workbook_free", library.free);
  resolve(handle, file, "format_set_bold", library.setBold);
  resolve(handle, file, "format_set_num_format", library.setNumFormat);
  resolve(handle, file, "worksheet_set_column", library.setColumn);
  resolve(handle, file, "worksheet_write_string", library.writeString);
  resolve(handle, file, "lxw_strerror", library.errorText);
  return library;
}

const XlsxLibrary& xlsxLibrary() {
  // If loading throws, the static stays uninitialized and the next call tries again.
  static const XlsxLibrary library = loadXlsxLibrary(QUARVESTO_XLSXWRITER_LIBRARY);
  return library;
}

}  // namespace quarvesto
