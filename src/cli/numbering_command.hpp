#pragma once

#include <ostream>

#include "core/numbering_report.hpp"

namespace quarvesto::cli {

// notes numbering: the report as plain lines or as one JSON object. Returns
// kOk when there is nothing to report, kNegative otherwise.
int printNumbering(const NumberingReport& report, bool json, std::ostream& out);

}  // namespace quarvesto::cli
