#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class FirstFrameWatcher : public QObject {
 public:
  explicit FirstFrameWatcher(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The first paint event of any widget of the window comes inside the
    // repaint that paints the whole first frame; the zero timer fires once
    // that frame has been flushed to the screen.
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      seen_ = true;
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};

}  // namespace

void ExitAfterFirstFrame(QWidget* window) {
  QCoreApplication::instance()->installEventFilter(new FirstFrameWatcher(window));
}
