/*
 * Loads the CUPS library at run time with dlopen, looks up the functions that submit a job, and
 * shares the resulting table with every caller.
 */
#include "ui/services/cups_library.hpp"

#include <dlfcn.h>

#include <string>

#include "ui/services/printing_service.hpp"

namespace quarvesto::ui {

namespace {

constexpr const char* kLibrary = "libcups.so.2";

// The function type comes from the field passed in, so the cast follows the declaration in cups.h.
template <class Function>
void resolve(void* handle, const char* name, Function& into) {
  into = reinterpret_cast<Function>(::dlsym(handle, name));
  if (into == nullptr) throw PrintError(std::string("la libreria del sistema di stampa non ha la funzione ") + name);
}

CupsLibrary load() {
  // Kept for the life of the process: the functions stay valid.
  void* handle = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = ::dlerror();
    throw PrintError(std::string("impossibile caricare la libreria del sistema di stampa ") + kLibrary +
                     (reason != nullptr ? std::string(" (") + reason + ")" : std::string()));
  }
  CupsLibrary library{};
  resolve(handle, "cupsPrintFile", library.printFile);
  resolve(handle, "cupsLastErrorString", library.lastErrorString);
  return library;
}

}  // namespace

const CupsLibrary& cupsLibrary() {
  // Initialised once even when threads race; if load throws, nothing is stored and the next call
  // tries again.
  static const CupsLibrary library = load();
  return library;
}

}  // namespace quarvesto::ui
