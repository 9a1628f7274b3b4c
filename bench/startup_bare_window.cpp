// A bare Qt window started the same way, for comparison.

#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  ExitAfterFirstFrame(window);
  window.showMaximized();
  return QApplication::exec();
}
