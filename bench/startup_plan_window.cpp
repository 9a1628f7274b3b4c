// The program's start-up, as apartment-plan starts, up to its first frame.

#include <QApplication>

#include "first_frame.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("apartment-plan");
  QApplication::setDesktopFileName("apartment-plan");

  ui::Form1 window;
  ExitAfterFirstFrame(&window);
  window.showMaximized();
  return QApplication::exec();
}
