/*
 * Loads Qt's Japanese base catalogue and installs it for the whole application.
 */
#include "ui/widgets/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool InstallJapaneseQtTranslations() {
  // The application object owns the translator, which has to outlive this call.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace ui
