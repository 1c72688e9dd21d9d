#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "reports/prepared_report.hpp"
#include "reports/report_template.hpp"

namespace quarvesto::reports {

// Lays a filled template out into a new set of pages. The objects standing on
// the page go on the first page; then the bands follow one another, each
// once: a band that does not fit the rest of a page starts the next one, or,
// when it may split, goes on over the next pages, cut only between its items
// (a multi-line text between its lines).
PreparedReport prepare(const ReportTemplate& report);

// The most pixels a picture keeps in a box of that many millimetres: more
// detail than that is reduced when the page is prepared.
QSize printedPictureSize(QSizeF millimetres);

// The report's name, orientation and paper, without pages.
PreparedReport preparedFrame(const ReportTemplate& report);

// Takes each page as soon as it is laid out, in order.
using PageSink = std::function<void(PreparedPage&&)>;
// The next line of a text; nullopt after the last.
using LineSource = std::function<std::optional<QString>()>;

// The layout of prepare(), a page at a time: each page goes to the sink once
// the next one is started, the last one at finish(). Bands are given in
// template order.
class PageLayout {
 public:
  // The objects standing on the page go on the first page.
  PageLayout(const ReportTemplate& report, PageSink sink);
  ~PageLayout();
  PageLayout(const PageLayout&) = delete;
  PageLayout& operator=(const PageLayout&) = delete;

  void band(const Band& band);
  // A band whose only object is a multi-line text that takes its lines from
  // `next`: it is laid out as band() lays it out filled with all of them
  // (the text and the band each taller by a line height per line), holding
  // no more than a page of them at any time.
  void growingBand(const Band& band, const LineSource& next);
  void finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quarvesto::reports
