#include "first_frame_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>

FirstFrameWatcher::FirstFrameWatcher(std::function<bool(const QWidget&)> is_window,
                                     std::function<void()> painted)
    : is_window_(std::move(is_window)), painted_(std::move(painted)) {}

bool FirstFrameWatcher::eventFilter(QObject* watched, QEvent* event) {
  // The first paint event of any widget of the window comes inside the
  // repaint that paints the whole first frame; the zero timer fires once
  // that frame has been flushed to the screen.
  if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
      is_window_(*static_cast<QWidget*>(watched)->window())) {
    seen_ = true;
    QTimer::singleShot(0, painted_);
    // Every later event of the run would pass through here for nothing.
    QCoreApplication::instance()->removeEventFilter(this);
  }
  return false;
}

void RunAfterFirstFrame(QWidget& window, std::function<void()> then) {
  // A child of the window: it goes with the window, painted or not.
  auto* watcher = new FirstFrameWatcher(
      [&window](const QWidget& painted) { return &painted == &window; }, std::move(then));
  watcher->setParent(&window);
  QCoreApplication::instance()->installEventFilter(watcher);
}

void ExitAfterFirstFrame(QWidget& window) {
  RunAfterFirstFrame(window, [] { std::_Exit(0); });
}
