// Writes Guida.pdf, the guide delivered beside the program, from the texts
// the help window shows: a title page, then one section per help topic.
//   quarvesto-make-guide GUIDE.pdf LOGO.svg
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <iostream>
#include <vector>

#include "reports/drawing.hpp"
#include "ui/help/help_topics.hpp"

namespace {

using quarvesto::HelpShortcut;
using quarvesto::HelpText;

// The help texts are plain UTF-8: escaping makes a "<" or "&" in them print as itself instead of
// being read as markup.
QString escaped(const char* text) {
  return QString::fromUtf8(text).toHtmlEscaped();
}

// Four times the logo's own size, sharp on paper.
QImage logo(const QString& file) {
  return quarvesto::reports::drawing(file, quarvesto::reports::drawingSize(file) * 4, Qt::transparent);
}

QString titlePage() {
  // "logo" is no file but the name under which main() registers the image. The fixed width and
  // height set its size on the page, so a larger image only adds detail.
  QString html = QStringLiteral(
      "<p align=\"center\" style=\"margin-top: 160px\"><img src=\"logo\" width=\"330\" height=\"110\"></p>"
      "<h1 align=\"center\" style=\"font-size: 26pt; color: #1B3350; margin-top: 40px\">Guida all'utilizzo del "
      "software</h1>"
      "<p align=\"center\" style=\"font-size: 13pt; color: #2C5477\">Archivio Dipendenti e Gestione Note Spese</p>"
      "<h3 style=\"margin-top: 80px; color: #2C5477\">Indice</h3><ol>");
  // The list numbers itself from 1 in the order of kHelpTopics, the order main() numbers the
  // sections in, so entry 3 is section 3.
  for (quarvesto::HelpTopic topic : quarvesto::kHelpTopics)
    html += QStringLiteral("<li>%1</li>").arg(escaped(quarvesto::helpText(topic).title));
  return html + QStringLiteral("</ol>");
}

QString shortcutTable(const HelpText& text, const std::vector<HelpShortcut>& shortcuts) {
  QString html = QStringLiteral(
                     "<h3 style=\"color: #2C5477\">Tasti di scelta rapida della schermata %1</h3>"
                     "<table cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">")
                     .arg(escaped(text.shortcutWindow));
  // Rows alternate from here: the first is tinted, the second white, the third tinted again.
  bool shaded = true;
  for (const HelpShortcut& shortcut : shortcuts) {
    // One arg() call fills all three places in a single pass, so a "%1" inside a key name or an
    // action is not taken for a placeholder.
    html += QStringLiteral("<tr bgcolor=\"%1\"><td width=\"30%\"><b>%2</b></td><td>%3</td></tr>")
                .arg(shaded ? QStringLiteral("#E4EEF7") : QStringLiteral("#FFFFFF"),
                     quarvesto::keysText(shortcut.keys).toHtmlEscaped(), escaped(shortcut.action));
    shaded = !shaded;
  }
  return html + QStringLiteral("</table>");
}

QString section(int number, quarvesto::HelpTopic topic) {
  const HelpText& text = quarvesto::helpText(topic);
  const std::vector<HelpShortcut> shortcuts = quarvesto::helpShortcuts(topic);
  // The page break before each heading also keeps the title page and index apart from the first
  // section. The number fills %1, then the title and the opening hint fill %2 and %3 together.
  QString html = QStringLiteral(
                     "<h2 style=\"page-break-before: always; font-size: 18pt; color: #DC143C\">%1. %2</h2>"
                     "<p style=\"color: #2C5477\"><i>%3</i></p>")
                     .arg(number)
                     .arg(escaped(text.title), escaped(text.openedFrom));
  // The keys first: a table that starts the section is never split over two pages.
  if (!shortcuts.empty()) html += shortcutTable(text, shortcuts);
  for (const char* paragraph : text.paragraphs)
    html += QStringLiteral("<p style=\"margin-bottom: 8px\">%1</p>").arg(escaped(paragraph));
  return html;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and images need the application object, so it comes before the document and the logo.
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: quarvesto-make-guide GUIDE.pdf LOGO.svg\n";
    return 2;
  }
  QString html = titlePage();
  // Raised before each use, so the sections count from 1.
  int number = 0;
  for (quarvesto::HelpTopic topic : quarvesto::kHelpTopics) html += section(++number, topic);

  QTextDocument document;
  QFont font(QStringLiteral("Verdana"), 11);
  font.setStyleHint(QFont::SansSerif);
  document.setDefaultFont(font);
  // The URL must equal the img source in titlePage(), or the document finds no picture for it.
  document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")),
                       logo(QString::fromLocal8Bit(argv[2])));
  document.setHtml(html);

  const QString guide = QString::fromLocal8Bit(argv[1]);
  QPdfWriter writer(guide);
  writer.setPageSize(QPageSize(QPageSize::A4));
  // print() paginates a document that has no page size of its own and adds margins itself; margins
  // here would come on top of those.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(QStringLiteral("Quarvesto - Guida all'utilizzo del software"));
  writer.setCreator(QStringLiteral("Quarvesto"));
  document.print(&writer);
  // print() returns no result, so the file is checked instead: the size is 0 both for an empty
  // file and for one that does not exist. The exit code is then 1, against 2 for wrong arguments.
  if (QFileInfo(guide).size() == 0) {
    std::cerr << "quarvesto-make-guide: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
