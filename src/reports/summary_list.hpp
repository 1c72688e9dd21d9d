#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "reports/prepare.hpp"
#include "reports/report_template.hpp"

// The printed list "Riepilogo dati" of the search windows and of the open
// notes summary: A4 landscape, a title, the list lines, a footer with the date.
namespace quarvesto::reports {

// Each line of the list takes this much height on the page.
inline constexpr qreal kSummaryLineHeight = 3.39;  // millimetres

ReportTemplate summaryListTemplate();

// Puts the title, the lines as they are (in order, one per printed line) and
// the date the list is printed on into the template, with the heights of the
// list and of its band set for that many lines.
void fillSummaryList(ReportTemplate& list, const QString& title, const QStringList& lines, const QDate& printedOn);

// The pages prepare() makes of the list filled with every line `next` gives,
// handed to `sink` one at a time as they are laid out, holding no more than a
// page of lines: a list of any length.
void prepareSummaryList(const QString& title, const QDate& printedOn, const LineSource& next, const PageSink& sink);

}  // namespace quarvesto::reports
