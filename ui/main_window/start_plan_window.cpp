#include "ui/main_window/start_plan_window.h"

#include <QApplication>

#include "project_identity.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/qt_translations.h"

namespace ui {

std::unique_ptr<Form1> StartPlanWindow() {
  QApplication::setApplicationName(project::kProgramName);
  QApplication::setDesktopFileName(project::kApplicationId);
  InstallJapaneseQtTranslations();
  // Qt's own dialogs, menus and tooltips in the window's Japanese font, not
  // a Latin one that would fall back glyph by glyph; a line edit also lays
  // out its first, empty text in the application's font, so this spares
  // loading a font the window never shows.
  QApplication::setFont(JapaneseFont(kWindowFont));
  auto window = std::make_unique<Form1>();
  window->showMaximized();
  return window;
}

}  // namespace ui
