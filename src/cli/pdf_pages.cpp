#include "pdf_pages.hpp"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "reports/employee_sheet.hpp"
#include "reports/note_page.hpp"
#include "reports/picture_file.hpp"
#include "reports/prepare.hpp"
#include "reports/summary_list.hpp"

namespace quarvesto::cli {

namespace {

using namespace quarvesto::reports;

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

FieldTexts fieldTexts(const PdfRequest& request) {
  FieldTexts texts;
  for (const auto& [name, text] : request.fields) texts.insert(fromUtf8(name), fromUtf8(text));
  return texts;
}

// The portrait the employee window shows for a sheet without a photo.
QImage placeholderPortrait() {
  QSvgRenderer drawing(QStringLiteral(":/pdf/ritratto.svg"));
  QImage portrait(QSize(307, 394), QImage::Format_RGB32);
  portrait.fill(Qt::white);
  QPainter painter(&portrait);
  drawing.render(&painter);
  return portrait;
}

QImage photoOrPlaceholder(const std::filesystem::path& file) {
  const QImage photo = readPictureFile(file);
  return photo.isNull() ? placeholderPortrait() : photo;
}

// The page's own name, then what tells this document from the others
// ("Nota Spese N. 7").
QString titled(const QString& pageName, const QString& label, const QString& detail) {
  const QString trimmed = printedText(detail);
  return trimmed.isEmpty() ? pageName : pageName + ' ' + label + trimmed;
}

ReportTemplate filledPage(const PdfRequest& request, QString& title) {
  const FieldTexts fields = fieldTexts(request);
  switch (request.page) {
    case PdfRequest::Page::Note: {
      ReportTemplate page = notePageTemplate();
      fillNotePage(page, fields);
      title = titled(page.name, QStringLiteral("N. "), fields.value(QStringLiteral("txtNumNota")));
      return page;
    }
    case PdfRequest::Page::Employee: {
      ReportTemplate sheet = employeeSheetTemplate();
      fillEmployeeSheet(sheet, fields, photoOrPlaceholder(request.photo));
      title = titled(sheet.name, {}, fields.value(QStringLiteral("txtDipendente")));
      return sheet;
    }
    case PdfRequest::Page::List: {
      ReportTemplate list = summaryListTemplate();
      QStringList lines;
      lines.reserve(static_cast<qsizetype>(request.lines.size()));
      for (const auto& line : request.lines) lines.append(fromUtf8(line));
      title = fromUtf8(request.title);
      fillSummaryList(list, title, lines, QDate::currentDate());
      return list;
    }
  }
  throw ReportError("pagina sconosciuta");
}

}  // namespace

PreparedReport preparedPage(const PdfRequest& request) {
  QString title;
  PreparedReport prepared = prepare(filledPage(request, title));
  prepared.name = title;
  return prepared;
}

}  // namespace quarvesto::cli
