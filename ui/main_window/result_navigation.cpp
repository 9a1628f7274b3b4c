/*
 * Moves the keyboard focus between the typed controls and the results through one event filter
 * installed on both. A key on a typed control matters only if it is F6; on a result, the keys that
 * lead back are tried before those that walk the results. Each crossing remembers the widget it
 * left, so the next one returns there. A key that moves the focus is consumed, and others go on to
 * the widget.
 */
#include "ui/main_window/result_navigation.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ui/widgets/box_label.h"

namespace ui {
namespace {

// Shift and the keypad flag are masked out, so Shift+F6 counts, while Ctrl+F6 and Alt+F6 do not.
bool IsF6(const QKeyEvent& key) {
  return key.key() == Qt::Key_F6 &&
         (key.modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

ResultNavigation::ResultNavigation(const WindowPlanSheet::Results& results,
                                   const std::vector<QWidget*>& typed, QObject* parent)
    : QObject(parent), typed_(typed) {
  for (BoxLabel* result : results) {
    if (result == nullptr) continue;
    order_.push_back(result);
    result->installEventFilter(this);
  }
  // Positions are read once, here, so the fields must already be laid out. A row means an equal
  // top: fields at 100 and 101 are two rows.
  std::sort(order_.begin(), order_.end(), [](const QWidget* a, const QWidget* b) {
    const QPoint pa = a->geometry().topLeft();
    const QPoint pb = b->geometry().topLeft();
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  for (QWidget* control : typed_) control->installEventFilter(this);
}

bool ResultNavigation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || order_.empty()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const auto& key = *static_cast<QKeyEvent*>(event);
  const bool on_result = std::find(order_.begin(), order_.end(), widget) != order_.end();
  if (!on_result) {
    if (!IsF6(key)) return false;
    left_ = widget;
    // The QPointer is null before the first visit, or once that result is destroyed; then the
    // first result is taken.
    QWidget* to = last_result_ ? last_result_.data() : order_.front();
    to->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  // The filter sees Tab before the widget does, so consuming it keeps Qt from also moving the
  // focus along its own chain.
  const bool back = IsF6(key) || key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab ||
                    key.key() == Qt::Key_Backtab;
  if (back) {
    last_result_ = widget;
    QWidget* to = left_ ? left_.data() : typed_.front();
    to->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  if (QWidget* to = Step(widget, key.key()); to != nullptr) {
    to->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return false;
}

// `from` must be in order_, which eventFilter has checked: std::next of the end would be
// undefined.
QWidget* ResultNavigation::Step(QWidget* from, int key) const {
  const auto at = std::find(order_.begin(), order_.end(), from);
  switch (key) {
    case Qt::Key_Right:
      return std::next(at) != order_.end() ? *std::next(at) : nullptr;
    case Qt::Key_Left:
      return at != order_.begin() ? *std::prev(at) : nullptr;
    case Qt::Key_Down:
      return Vertical(from, true);
    case Qt::Key_Up:
      return Vertical(from, false);
    case Qt::Key_Home:
      return order_.front();
    case Qt::Key_End:
      return order_.back();
    default:
      return nullptr;
  }
}

// The nearest result in the next row above or below, the one whose centre
// is closest across; null at the top or bottom.
QWidget* ResultNavigation::Vertical(QWidget* from, bool down) const {
  const QRect here = from->geometry();
  // The first pass finds the closest row: from top 40 among 10, 40 and 70, down gives 70 and up
  // gives 10. With no such row the starting extreme stays, no field matches it, and the result is
  // null.
  int row_top = down ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  for (QWidget* result : order_) {
    const int top = result->geometry().top();
    if (down ? top > here.top() && top < row_top : top < here.top() && top > row_top) {
      row_top = top;
    }
  }
  QWidget* nearest = nullptr;
  int nearest_distance = std::numeric_limits<int>::max();
  for (QWidget* result : order_) {
    if (result->geometry().top() != row_top) continue;
    const int distance = std::abs(result->geometry().center().x() - here.center().x());
    // Strictly less, so a tie keeps the field further left: from centre 100, 80 wins over 120.
    if (distance < nearest_distance) {
      nearest = result;
      nearest_distance = distance;
    }
  }
  return nearest;
}

}  // namespace ui
