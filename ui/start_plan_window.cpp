/*
 * Names the application and installs the translations before the window is built, then shows it
 * maximised; the caller owns it and keeps it alive.
 */
#include "start_plan_window.h"

#include <QApplication>

#include "project_identity.h"
#include "qt_translations.h"

namespace ui {

std::unique_ptr<Form1> StartPlanWindow() {
  QApplication::setApplicationName("apartment-plan");
  QApplication::setDesktopFileName(project::kApplicationId);
  InstallJapaneseQtTranslations();
  auto window = std::make_unique<Form1>();
  window->showMaximized();
  return window;
}

}  // namespace ui
