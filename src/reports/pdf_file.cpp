#include "reports/pdf_file.hpp"

#include <QBuffer>
#include <QPdfWriter>

#include "core/file_write.hpp"
#include "reports/render.hpp"

namespace quarvesto::reports {

void writePdf(const PreparedReport& report, const std::filesystem::path& path) {
  QBuffer document;
  document.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&document);
    writer.setTitle(report.name);
    writer.setCreator(QStringLiteral("Quarvesto"));
    render(report, writer);
  }
  const QByteArray& bytes = document.data();
  replaceFileContent(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace quarvesto::reports
