// apartment-plan: opens the plan window maximized and runs until it is closed.

#include <QApplication>

#include "ui/form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("apartment-plan");
  QApplication::setDesktopFileName("apartment-plan");

  ui::Form1 window;
  window.showMaximized();
  return QApplication::exec();
}
