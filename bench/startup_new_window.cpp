// A new plan window as 「新しいウィンドウ」 opens it in the running program,
// up to its first frame. The program starts as apartment-plan starts and
// paints its first window (not counted); then the command's action opens
// the second, and the time from the action to the new window's first frame
// is written to standard output in nanoseconds.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "first_frame.h"
#include "ui/main_window/start_plan_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto first = ui::StartPlanWindow();
  OpenUntilFirstFrame([] {}, [&](const QWidget& painted) { return &painted == first.get(); });
  QAction* new_window = nullptr;
  for (QAction* action : first->findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)) new_window = action;
  }
  if (new_window == nullptr) return 1;
  QElapsedTimer timer;
  timer.start();
  OpenUntilFirstFrame([new_window] { new_window->trigger(); },
                      [&](const QWidget& painted) {
                        return &painted != first.get() &&
                               qobject_cast<const ui::Form1*>(&painted) != nullptr;
                      });
  const qint64 nanoseconds = timer.nsecsElapsed();
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, nanoseconds);
  const auto length = static_cast<std::size_t>(written.ptr - text);
  const bool told = std::fwrite(text, 1, length, stdout) == length && std::fflush(stdout) == 0;
  // Without the windows' teardown, as the start-up's helpers end.
  std::_Exit(told ? 0 : 1);
}
