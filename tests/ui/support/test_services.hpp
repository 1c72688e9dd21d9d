#pragma once

#include <QDate>
#include <QString>
#include <QUrl>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "reports/prepared_report.hpp"
#include "ui/services/ui_services.hpp"

// Services that record what the program shows and answer from a script, so
// that no test blocks on a message box or a file chooser.
namespace quarvesto::testing {

struct ShownMessage {
  ui::MessageKind kind;
  QString text;
  bool operator==(const ShownMessage&) const = default;
};

// A failed comparison shows the text, its line breaks spelled out.
inline void PrintTo(const ShownMessage& message, std::ostream* out) {
  *out << '{' << static_cast<int>(message.kind) << ", \"" << message.text.toStdString() << "\"}";
}

// The messages as the window words them: a last paragraph naming `file` (the
// failure's own line: what failed, the file, why) is taken off each, so that
// the window's own text can be compared; a message that names another file
// keeps it, and fails the comparison.
std::vector<ShownMessage> withoutFileLine(std::vector<ShownMessage> shown, const std::filesystem::path& file);

class RecordingMessages : public ui::MessageService {
 public:
  bool show(QWidget* parent, ui::MessageKind kind, const QString& text) override;

  std::vector<ShownMessage> shown;
  // Runs while a box is "shown": a test can make it take the activation away
  // from the window, as a real message box does.
  std::function<void()> whileShown;
  // Answers to the next questions, first to last; an unscripted question is answered No.
  std::deque<bool> answers;
};

struct FileRequest {
  bool save;
  QString caption;
  QString folder;
  QString filter;
};

class ScriptedFileChooser : public ui::FileChooser {
 public:
  QString openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
  QString saveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;

  std::vector<FileRequest> requests;
  // Paths the next choosers return, first to last; without one the user cancels.
  std::deque<QString> paths;

 private:
  QString answer(FileRequest request);
};

class RecordingShell : public ui::ShellService {
 public:
  void open(const QUrl& target) override { opened.push_back(target); }
  std::vector<QUrl> opened;
};

class FixedClock : public ui::Clock {
 public:
  QDate today() const override { return date; }
  QDate date{2024, 5, 17};
};

// Keeps the reports it is given to print or to preview, and prints nothing.
class RecordingPrinter : public ui::PrintingService {
 public:
  void print(QWidget* parent, const reports::PreparedReport& report) override;
  void preview(QWidget* parent, const reports::PreparedReport& report, const ui::PrintFailed& printFailed) override;

  std::vector<reports::PreparedReport> printed;
  std::vector<reports::PreparedReport> previewed;
  // What the last preview's print would be told when it fails.
  ui::PrintFailed previewPrintFailed;
  // Every print and preview raises PrintError, keeping nothing.
  bool fails = false;

 private:
  void keep(std::vector<reports::PreparedReport>& into, const reports::PreparedReport& report) const;
};

// A camera that is there or not, and delivers the frames a test gives it
// through the same hand-over as a real camera: a frame reaches the window when
// the event loop runs.
class FakeCamera : public ui::CameraService {
 public:
  bool available() const override { return present; }
  // False when the frame was dropped because the previous one has not been shown yet.
  bool deliver(const QImage& frame) { return offerFrame(frame); }

  bool present = true;
  // Whether the device is switched on; it never is when absent.
  bool on = false;

 protected:
  void switchOn() override { on = present; }
  void switchOff() override { on = false; }
};

struct TestServices {
  RecordingMessages messages;
  ScriptedFileChooser files;
  RecordingShell shell;
  FixedClock clock;
  RecordingPrinter printing;
  FakeCamera camera;

  ui::UiServices services() { return {messages, files, shell, clock, printing, camera}; }
};

}  // namespace quarvesto::testing
