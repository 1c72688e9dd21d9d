#pragma once

#include "reports/prepared_report.hpp"
#include "reports/report_template.hpp"

namespace quarvesto::reports {

// Lays a filled template out into a new set of pages. The objects standing on
// the page go on the first page; then the bands follow one another, each
// once: a band that does not fit the rest of a page starts the next one, or,
// when it may split, goes on over the next pages, cut only between its items
// (a multi-line text between its lines).
PreparedReport prepare(const ReportTemplate& report);

}  // namespace quarvesto::reports
