#include "spreadsheet_export.hpp"

#include <functional>
#include <string_view>

#include "file_write.hpp"
#include "record_filter.hpp"
#include "text.hpp"

namespace quarvesto {

namespace {

// The head up to the row of column titles: an HTML page that spreadsheet
// programs open as one worksheet named "Riepilogo Note Spese".
constexpr std::array<std::string_view, 29> kHead = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    "<x:Name>Riepilogo Note Spese</x:Name>",
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    // Data cells are text to the spreadsheet program: a field reading "=SUM(A1)",
    // "007" or "+39333..." is shown as stored, never taken for a formula or a number.
    "<style>.testo{mso-number-format:\"\\@\";}</style>",
    "</head>",
    "<body>",
    "<table x:str>",
    "<tr>",
};

// A cell shows its text literally: the three signs of the markup become entities.
void appendCellText(std::string& out, std::string_view cell) {
  for (char c : text::trim(cell)) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
}

// The page built a piece at a time in Windows-1252, handed on in blocks.
class PageWriter {
 public:
  using Sink = std::function<void(std::string_view)>;
  explicit PageWriter(Sink sink) : sink_(std::move(sink)) {
    for (std::string_view fragment : kHead) pending_ += fragment;
    for (const ExportFileColumn& column : kExportFileColumns) {
      pending_ += "<td style=\"text-align: left; font-weight: bold;\" width=";
      pending_ += std::to_string(column.widthPixels);
      pending_ += '>';
      pending_ += column.title;
      pending_ += "</td>";
    }
    pending_ += "</tr>";
  }

  void row(const ExportRow& row) {
    pending_ += "<tr>";
    for (const std::string& cell : row) {
      pending_ += "<td class=testo style=\"text-align: left;\">";
      appendCellText(pending_, cell);
      pending_ += "</td>";
    }
    pending_ += "</tr>";
    if (pending_.size() >= kBlockBytes) flush();
  }

  void finish() {
    pending_ += "</table></body></html>";
    flush();
  }

 private:
  static constexpr std::size_t kBlockBytes = 1 << 16;

  // Rows end on whole characters, so each block converts on its own.
  void flush() {
    sink_(text::toCp1252(pending_));
    pending_.clear();
  }

  Sink sink_;
  std::string pending_;
};

}  // namespace

ExportRow exportRowOf(const TSchedaNota& note) {
  ExportRow row;
  for (std::size_t i = 0; i < kExportFileColumns.size(); ++i) row[i] = text::trim(note.*kExportFileColumns[i].field);
  return row;
}

void forEachExportRow(const NoteArchive& archive, const std::function<void(const ExportRow&)>& visit) {
  static const NoteArchive::Members exported = [] {
    NoteArchive::Members fields;
    for (const ExportFileColumn& column : kExportFileColumns) fields.push_back(column.field);
    return fields;
  }();
  bool anyRow = false;
  if (!isMissing(archive.path())) {
    archive.forEachWhere(EveryRecord<TSchedaNota>{}, exported, [&](std::size_t, const TSchedaNota& note) {
      visit(exportRowOf(note));
      anyRow = true;
    });
  }
  if (!anyRow)
    for (std::size_t i = 0; i < kEmptyExportRows; ++i) visit(ExportRow{});
}

std::vector<ExportRow> exportRows(const NoteArchive& archive) {
  std::vector<ExportRow> rows;
  forEachExportRow(archive, [&](const ExportRow& row) { rows.push_back(row); });
  return rows;
}

std::string spreadsheetBytes(const std::vector<ExportRow>& rows) {
  std::string page;
  PageWriter writer([&](std::string_view block) { page += block; });
  for (const ExportRow& row : rows) writer.row(row);
  writer.finish();
  return page;
}

void writeSpreadsheet(const std::filesystem::path& path, const std::vector<ExportRow>& rows) {
  replaceFileContent(path, spreadsheetBytes(rows));
}

void writeSpreadsheet(const std::filesystem::path& path, const NoteArchive& archive) {
  FileReplacement file(path);
  PageWriter writer([&](std::string_view block) { file.write(block); });
  forEachExportRow(archive, [&](const ExportRow& row) { writer.row(row); });
  writer.finish();
  file.commit();
}

}  // namespace quarvesto
