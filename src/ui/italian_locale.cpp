/*
 * Sets the default locale at each call but tries the translation once; if loading fails, Qt's own
 * texts stay.
 */
#include "ui/italian_locale.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quarvesto::ui {

void useItalian() {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  static bool tried = false;
  if (tried) return;
  tried = true;
  // Owned by the application object, which must therefore exist already.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

}  // namespace quarvesto::ui
