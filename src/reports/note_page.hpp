#pragma once

#include "reports/field_texts.hpp"
#include "reports/report_template.hpp"

// The printed expense note "Nota Spese": one A4 portrait page.
namespace quarvesto::reports {

// Every caption, box, line and icon of the page, and a text object for each
// field of the note window, named like it (the note number goes into
// `txtIntestazione`).
ReportTemplate notePageTemplate();

// Sets the page to portrait and fills it with the note window's fields by
// name (`txtNumNota`, `txtDataRie`, ...): each text trimmed, after its prefix
// where the page gives one ("DATA RIENTRO:   "). Raises ReportError for a
// name the page does not print.
void fillNotePage(ReportTemplate& page, const FieldTexts& fields);

}  // namespace quarvesto::reports
