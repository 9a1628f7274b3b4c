#include "start_plan_window.h"

#include <QApplication>

#include "project_identity.h"

namespace ui {

std::unique_ptr<Form1> StartPlanWindow() {
  QApplication::setApplicationName("apartment-plan");
  QApplication::setDesktopFileName(project::kApplicationId);
  auto window = std::make_unique<Form1>();
  window->showMaximized();
  return window;
}

}  // namespace ui
