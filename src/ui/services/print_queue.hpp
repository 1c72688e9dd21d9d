#pragma once

#include <QString>

class QPrinter;

namespace quarvesto::ui {

// Whether `printer` prints on a queue of the print system (CUPS) rather than
// into a file.
bool printsToQueue(const QPrinter& printer);

// Hands the finished document `file` to the queue of `printer` with what the
// print dialog set (paper, copies, sides, orientation and the system's own
// options), as Qt's print engine does, and reads the print system's answer,
// which Qt's engine drops: raises PrintError with its reason when the queue
// refuses the job or the scheduler cannot be reached.
void submitToQueue(const QPrinter& printer, const QString& file);

}  // namespace quarvesto::ui
