#pragma once

#include <xlsxwriter.h>

namespace quarvesto {

// The functions of libxlsxwriter the workbook export calls. The library is
// loaded the first time a workbook is written, not at start-up: it brings in
// its compression and cryptography libraries, which cost every start of the
// program and of the command-line tool a few milliseconds for a feature most
// runs never use.
struct XlsxLibrary {
  decltype(&::workbook_new_opt) workbookNew;
  decltype(&::workbook_add_worksheet) addWorksheet;
  decltype(&::workbook_add_format) addFormat;
  decltype(&::workbook_close) close;
  decltype(&::lxw_workbook_free) free;
  decltype(&::format_set_bold) setBold;
  decltype(&::format_set_num_format) setNumFormat;
  decltype(&::worksheet_set_column) setColumn;
  decltype(&::worksheet_write_string) writeString;
  decltype(&::lxw_strerror) errorText;
};

// Loads the library from `file`; raises LibraryError (library_error.hpp) when
// it cannot be loaded or lacks a function.
XlsxLibrary loadXlsxLibrary(const char* file);

// The library this program was built with, loaded once.
const XlsxLibrary& xlsxLibrary();

}  // namespace quarvesto
