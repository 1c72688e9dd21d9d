#include "ui/services/qt_file_chooser.hpp"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace quarvesto::ui {

namespace {

// "*.*" means every file, as the office knows it, also one without a dot
// ("LEGGIMI"), which Qt's pattern would hide. Each file type is shown as
// written, and matched by a second pattern list that the dialog does not show:
// "*" in place of "*.*".
QString everyFileFilter(const QString& filter) {
  static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  QStringList types = filter.split(QStringLiteral(";;"));
  for (QString& type : types) {
    const QRegularExpressionMatch match = patterns.match(type);
    if (!match.hasMatch()) continue;
    QString matched = match.captured(1);
    matched.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    type += QStringLiteral(" (") + matched + u')';
  }
  return types.join(QStringLiteral(";;"));
}

}  // namespace

QString QtFileChooser::openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  if (!filter.contains(QStringLiteral("*.*"))) return QFileDialog::getOpenFileName(parent, caption, folder, filter);
  return QFileDialog::getOpenFileName(parent, caption, folder, everyFileFilter(filter), nullptr,
                                      QFileDialog::HideNameFilterDetails);
}

QString QtFileChooser::saveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

}  // namespace quarvesto::ui
