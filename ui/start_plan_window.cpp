#include "start_plan_window.h"

#include <QApplication>

namespace ui {

std::unique_ptr<Form1> StartPlanWindow() {
  QApplication::setApplicationName("apartment-plan");
  QApplication::setDesktopFileName("apartment-plan");
  auto window = std::make_unique<Form1>();
  window->showMaximized();
  return window;
}

}  // namespace ui
