#include "ui/italian_locale.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quarvesto::ui {

void useItalian(QTranslator& translator) {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  if (translator.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

}  // namespace quarvesto::ui
