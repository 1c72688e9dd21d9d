/*
 * Turns one request into one PDF file. A note or an employee sheet is complete in its request: its
 * template is filled, prepared and written in one go. A list has only its title there, so its
 * lines are pulled from the same stream while its pages are written, and they must be read up to
 * their end before the next request can be.
 */
#include "pdf_pages.hpp"

#include <QDate>
#include <QImage>

#include "reports/employee_sheet.hpp"
#include "reports/note_page.hpp"
#include "reports/pdf_file.hpp"
#include "reports/picture_file.hpp"
#include "reports/placeholder_portrait.hpp"
#include "reports/prepare.hpp"
#include "reports/summary_list.hpp"

namespace quarvesto::cli {

namespace {

using namespace quarvesto::reports;

// The length is passed along, so a NUL byte inside the text does not cut it short.
QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage photoOrPlaceholder(const std::filesystem::path& file) {
  const QImage photo = readPictureFile(file, employeeSheetPhotoSize());
  return photo.isNull() ? placeholderPortrait() : photo;
}

// The page's own name, then what tells this document from the others
// ("Nota Spese N. 7").
QString titled(const QString& pageName, const QString& label, const QString& detail) {
  // A detail that prints as nothing drops the label too, leaving the page name alone.
  const QString trimmed = printedText(detail);
  return trimmed.isEmpty() ? pageName : pageName + ' ' + label + trimmed;
}

// Sets `title` for either page, since the texts it comes from are at hand only here.
ReportTemplate filledPage(const PdfRequest& request, QString& title) {
  const FieldTexts fields = fieldTexts(request.fields);
  if (request.page == PdfRequest::Page::Note) {
    ReportTemplate page = notePageTemplate();
    fillNotePage(page, fields);
    title = titled(page.name, QStringLiteral("N. "), fields.value(QStringLiteral("txtNumNota")));
    return page;
  }
  ReportTemplate sheet = employeeSheetTemplate();
  fillEmployeeSheet(sheet, fields, photoOrPlaceholder(request.photo));
  title = titled(sheet.name, {}, fields.value(QStringLiteral("txtDipendente")));
  return sheet;
}

void writeList(const PdfRequest& request, std::istream& in) {
  PreparedReport frame = preparedFrame(summaryListTemplate());
  frame.name = fromUtf8(request.title);
  // One reader serves the whole list: it holds what is left of the current piece between calls.
  RequestLines lines(in);
  const LineSource next = [&]() -> std::optional<QString> {
    const auto line = lines.next();
    if (!line) return std::nullopt;
    return fromUtf8(*line);
  };
  writePdf(
      frame, [&](const PageSink& sink) { prepareSummaryList(frame.name, QDate::currentDate(), next, sink); },
      request.out);
}

}  // namespace

void writeRequestedPdf(const PdfRequest& request, std::istream& in) {
  if (request.page == PdfRequest::Page::List) {
    writeList(request, in);
    return;
  }
  QString title;
  // filledPage() sets `title` during this call, so the name can only be assigned afterwards.
  PreparedReport prepared = prepare(filledPage(request, title));
  prepared.name = title;
  writePdf(prepared, request.out);
}

}  // namespace quarvesto::cli
