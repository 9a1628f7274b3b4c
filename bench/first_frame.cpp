/*
 * Waits in a local event loop for a window's first frame.
 */
#include "first_frame.h"

#include <QCoreApplication>
#include <QEventLoop>

void OpenUntilFirstFrame(const std::function<void()>& open,
                         const std::function<bool(const QWidget&)>& is_window) {
  QEventLoop loop;
  bool painted = false;
  FirstFrameWatcher watcher(is_window, [&] {
    painted = true;
    loop.quit();
  });
  QCoreApplication::instance()->installEventFilter(&watcher);
  open();
  // A quit before exec is lost, so a frame reported during open must skip the loop.
  if (!painted) loop.exec();
  QCoreApplication::instance()->removeEventFilter(&watcher);
}
