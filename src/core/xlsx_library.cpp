#include "xlsx_library.hpp"

#include <dlfcn.h>

#include <string>

#include "io_error.hpp"

namespace quarvesto {

namespace {

template <class Function>
void resolve(void* handle, const char* name, Function& into) {
  into = reinterpret_cast<Function>(::dlsym(handle, name));
  if (into == nullptr)
    throw IoError(std::string("la libreria per i file Excel non ha la funzione ") + name, QUARVESTO_XLSXWRITER_LIBRARY);
}

XlsxLibrary load() {
  // Kept for the life of the process: the functions stay valid.
  void* handle = ::dlopen(QUARVESTO_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = ::dlerror();
    throw IoError(std::string("impossibile caricare la libreria per i file Excel") +
                      (reason != nullptr ? std::string(" (") + reason + ")" : std::string()),
                  QUARVESTO_XLSXWRITER_LIBRARY);
  }
  XlsxLibrary library{};
  resolve(handle, "workbook_new_opt", library.workbookNew);
  resolve(handle, "workbook_add_worksheet", library.addWorksheet);
  resolve(handle, "workbook_add_format", library.addFormat);
  resolve(handle, "workbook_close", library.close);
  resolve(handle, "lxw_workbook_free", library.free);
  resolve(handle, "format_set_bold", library.setBold);
  resolve(handle, "format_set_num_format", library.setNumFormat);
  resolve(handle, "worksheet_set_column", library.setColumn);
  resolve(handle, "worksheet_write_string", library.writeString);
  resolve(handle, "lxw_strerror", library.errorText);
  return library;
}

}  // namespace

const XlsxLibrary& xlsxLibrary() {
  static const XlsxLibrary library = load();
  return library;
}

}  // namespace quarvesto
