/*
 * Stands in for the user and the devices: each call is recorded, and replies are taken from the
 * front of queues the test fills beforehand. An empty queue means No for a question and a
 * cancelled file chooser.
 */
#include "test_services.hpp"

#include <algorithm>

namespace quarvesto::testing {

std::vector<ShownMessage> withoutFileLine(std::vector<ShownMessage> shown, const std::filesystem::path& file) {
  const QString named = QString::fromStdString(file.string());
  for (ShownMessage& message : shown) {
    // The last paragraph, in either order of line feed and carriage return.
    const qsizetype last = std::max(message.text.lastIndexOf(QStringLiteral("\n\r\n\r")),
                                    message.text.lastIndexOf(QStringLiteral("\r\n\r\n")));
    // The name must come after the break: "Errore\n\r\n\r" followed by the file's name has its
    // break at 6 and is cut to "Errore". Without a break `last` is -1 and the text stays whole.
    if (last >= 0 && message.text.indexOf(named, last) > last) message.text.truncate(last);
  }
  return shown;
}

// The message is recorded before `whileShown` runs, so the callback already finds it in `shown`.
// Only questions use up an answer.
bool RecordingMessages::show(QWidget*, ui::MessageKind kind, const QString& text) {
  shown.push_back({kind, text});
  if (whileShown) whileShown();
  if (kind != ui::MessageKind::Question || answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

QString ScriptedFileChooser::openFile(QWidget*, const QString& caption, const QString& folder, const QString& filter) {
  return answer({false, caption, folder, filter});
}

QString ScriptedFileChooser::saveFile(QWidget*, const QString& caption, const QString& folder, const QString& filter) {
  return answer({true, caption, folder, filter});
}

QString ScriptedFileChooser::answer(FileRequest request) {
  requests.push_back(std::move(request));
  if (paths.empty()) return {};
  QString path = paths.front();
  paths.pop_front();
  return path;
}

void RecordingPrinter::print(QWidget*, const reports::PreparedReport& report) {
  keep(printed, report);
}

// When keep() throws, the callback of the earlier preview stays in place.
void RecordingPrinter::preview(QWidget*, const reports::PreparedReport& report, const ui::PrintFailed& printFailed) {
  keep(previewed, report);
  previewPrintFailed = printFailed;
}

void RecordingPrinter::keep(std::vector<reports::PreparedReport>& into, const reports::PreparedReport& report) const {
  if (fails) throw ui::PrintError("stampante di prova guasta");
  into.push_back(report);
}

}  // namespace quarvesto::testing
