/*
 * A flag is set when the application stops being active and cleared by whichever comes first:
 * another window of the program taking the focus, or the question being asked.
 */
#include "program_switches.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace ui {

ProgramSwitches::ProgramSwitches(QWidget& window) : QObject(&window), window_(window) {
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) away_ = true;
          });
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    // Null means that no window of the program has the focus, so the flag stays.
    if (focused != nullptr && focused != window_.windowHandle()) away_ = false;
  });
}

bool ProgramSwitches::TakeReturnFromAnotherProgram() {
  const bool returning = away_;
  away_ = false;
  return returning;
}

}  // namespace ui
