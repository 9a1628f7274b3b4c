// The program's start-up, as apartment-plan starts, up to its first frame.

#include <QApplication>

#include "first_frame.h"
#include "ui/main_window/start_plan_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto window = ui::StartPlanWindow();
  ExitAfterFirstFrame(*window);
  return QApplication::exec();
}
