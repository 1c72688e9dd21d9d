#pragma once

#include <cups/cups.h>

namespace quarvesto::ui {

// The functions of the print system's library that hand a job to a queue. It
// is loaded the first time a page goes to a queue, not at start-up: with its
// encryption, Kerberos and network discovery libraries it would cost every
// start of the program several milliseconds for what few starts use.
struct CupsLibrary {
  decltype(&::cupsPrintFile) printFile;
  decltype(&::cupsLastErrorString) lastErrorString;
};

// Loads the library once; raises PrintError when it cannot be loaded.
const CupsLibrary& cupsLibrary();

}  // namespace quarvesto::ui
