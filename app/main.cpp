// apartment-plan: opens the plan window maximized and runs until it is closed.

#include <QApplication>

#include "ui/start_plan_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto window = ui::StartPlanWindow();
  return QApplication::exec();
}
