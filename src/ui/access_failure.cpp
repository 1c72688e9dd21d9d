#include "ui/access_failure.hpp"

#include <QDir>
#include <QRegularExpression>
#include <QWidget>
#include <iostream>
#include <optional>

#include "core/io_error.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::ui {

void logFailure(const QWidget* where, const std::exception& failure) {
  std::cerr << "Quarvesto: " << (where ? where->objectName().toStdString() + ": " : std::string()) << failure.what()
            << std::endl;
}

namespace {

std::optional<ProgramFolder>& dataFolder() {
  static std::optional<ProgramFolder> folder;
  return folder;
}

// What the program's messages advise when a file cannot be reached: right for
// the program's own folder only.
const QString kAdvice[] = {
    QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."),
    QStringLiteral("Si consiglia di reinstallare il software."),
};

}  // namespace

void useDataFolder(const ProgramFolder& folder) {
  dataFolder() = folder;
}

QString accessMessage(const QString& message, const std::exception& failure) {
  QString text = message;
  const std::optional<ProgramFolder>& folder = dataFolder();
  if (folder && !folder->dataBesideProgram()) {
    const QString advice =
        QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella dei dati %1.")
            .arg(QDir::toNativeSeparators(fromPath(folder->root())));
    for (const QString& given : kAdvice) text.replace(given, advice);
  }
  if (dynamic_cast<const IoError*>(&failure)) {
    // The message's own line breaks: some are a line feed and a carriage return, some the other way round.
    const qsizetype first = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString lineBreak = first >= 0 && text[first] == u'\r' ? QStringLiteral("\r\n") : QStringLiteral("\n\r");
    text += lineBreak + lineBreak + fromUtf8(failure.what());
  }
  return text;
}

void showAccessFailure(MessageService& messages, QWidget* parent, MessageKind kind, const QString& message,
                       const std::exception& failure) {
  logFailure(parent, failure);
  messages.show(parent, kind, accessMessage(message, failure));
}

}  // namespace quarvesto::ui
