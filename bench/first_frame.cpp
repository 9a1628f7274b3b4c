#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>

namespace {

class FirstFrameWatcher : public QObject {
 public:
  FirstFrameWatcher(std::function<bool(const QWidget&)> is_window, std::function<void()> painted)
      : is_window_(std::move(is_window)), painted_(std::move(painted)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The first paint event of any widget of the window comes inside the
    // repaint that paints the whole first frame; the zero timer fires once
    // that frame has been flushed to the screen.
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
        is_window_(*static_cast<QWidget*>(watched)->window())) {
      seen_ = true;
      QTimer::singleShot(0, painted_);
    }
    return false;
  }

 private:
  std::function<bool(const QWidget&)> is_window_;
  std::function<void()> painted_;
  bool seen_ = false;
};

}  // namespace

void ExitAfterFirstFrame(QWidget* window) {
  QCoreApplication::instance()->installEventFilter(new FirstFrameWatcher(
      [window](const QWidget& painted) { return &painted == window; }, [] { std::_Exit(0); }));
}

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
  if (!painted) loop.exec();
  QCoreApplication::instance()->removeEventFilter(&watcher);
}
