#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

// Watches every widget's events, installed on the application, for the
// first frame of a window (the first for which is_window is true): calls
// painted once, as soon as that frame has been painted and flushed to the
// screen, and watches no more.
class FirstFrameWatcher : public QObject {
 public:
  FirstFrameWatcher(std::function<bool(const QWidget&)> is_window, std::function<void()> painted);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(const QWidget&)> is_window_;
  std::function<void()> painted_;
  bool seen_ = false;
};

// Calls then once the window's first frame has been painted: what the
// window does not need for it waits until it is on the screen.
void RunAfterFirstFrame(QWidget& window, std::function<void()> then);

// Ends the process with status 0 as soon as the window's first frame has
// been painted, without the window's teardown: the time from process start
// to exit is the time to the first frame.
void ExitAfterFirstFrame(QWidget& window);
