/*
 * Sizes and places a secondary window and keeps its focused widget in view. ShowBeside hands the
 * room from RoomBeside to the caller's size callback, resizes the window, then lets MoveOnScreen
 * clamp its position; this runs only while the caller's placed flag is false. Separately,
 * ScrolledContents ties the application's focus changes to ScrollTo, and WantedWithin works out a
 * size for scrolled contents.
 */
#include "ui/widgets/beside_window.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace ui {
namespace {

// A window not yet shown is measured against the main window's screen.
const QScreen* ScreenOf(const QWidget& window, const QWidget& main_window) {
  return window.isVisible() ? window.screen() : main_window.screen();
}

QSize FrameOf(const QWidget& main_window) {
  return main_window.frameGeometry().size() - main_window.size();
}

// Brings the whole widget into view, with a little room around it; one
// larger than the view shows from its top. (QScrollArea::ensureWidgetVisible
// would bring only a chart's focus point, its corner.)
void ScrollTo(QScrollArea& scroll, const QWidget& contents, const QWidget& widget) {
  constexpr int kRoom = 8;
  const QRect place(widget.mapTo(&contents, QPoint(0, 0)), widget.size());
  const QSize view = scroll.viewport()->size();
  // Along each axis, the centre with half the widget and the room on either
  // side; or, where that is more than the view, the start and half the view.
  const auto aim = [](int start, int length, int room, int view_length) {
    // In a view of 300, a widget at 100 of length 40 aims at 120 with margin 28, showing 92 to
    // 148; one of length 400 aims at 250 with margin 150, showing 100 to 400.
    const int margin = std::min(length / 2 + room, view_length / 2);
    return std::pair{length + 2 * room > view_length ? start + margin : start + length / 2, margin};
  };
  const auto [x, x_margin] = aim(place.left(), place.width(), kRoom, view.width());
  const auto [y, y_margin] = aim(place.top(), place.height(), kRoom, view.height());
  scroll.ensureVisible(x, y, x_margin, y_margin);
}

}  // namespace

QWidget* ScrolledContents(QWidget& window, QScrollArea*& scroll) {
  auto* frame = new QVBoxLayout(&window);
  frame->setContentsMargins(0, 0, 0, 0);
  scroll = new QScrollArea(&window);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  frame->addWidget(scroll);
  auto* contents = new QWidget(scroll);
  scroll->setWidget(contents);
  // With scroll as its context, the connection ends when the scroll area is destroyed. Focus
  // changes arrive from the whole application, hence the ancestor test, which also guarantees that
  // mapTo in ScrollTo has a valid parent.
  QObject::connect(qApp, &QApplication::focusChanged, scroll,
                   [scroll, contents](QWidget*, QWidget* now) {
                     if (now != nullptr && contents->isAncestorOf(now))
                       ScrollTo(*scroll, *contents, *now);
                   });
  return contents;
}

QSize RoomBeside(const QWidget& window, const QWidget& main_window) {
  const QScreen* screen = ScreenOf(window, main_window);
  // With no screen to measure, the limit is Qt's largest widget size, so bounding by it changes
  // nothing.
  if (screen == nullptr) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return screen->availableGeometry().size() - FrameOf(main_window);
}

QSize WantedWithin(const QScrollArea& scroll, const QWidget& contents, const QSize& room) {
  QSize wanted = contents.sizeHint();
  // Wrapped notes grow to the width of the rest.
  if (contents.hasHeightForWidth()) {
    wanted.setHeight(std::max(wanted.height(), contents.heightForWidth(wanted.width())));
  }
  // Both tests use the size before any bar is added, so one bar's thickness never calls for the
  // other bar. Contents of 400 by 900 in a room of 1000 by 800 with a bar 15 wide give 415 by 900;
  // the result may still exceed the room.
  const QSize asked = wanted;
  if (asked.height() > room.height()) {
    wanted.rwidth() += scroll.verticalScrollBar()->sizeHint().width();
  }
  if (asked.width() > room.width()) {
    wanted.rheight() += scroll.horizontalScrollBar()->sizeHint().height();
  }
  return wanted;
}

void MoveOnScreen(QWidget& window, const QWidget& main_window, QPoint place) {
  const QScreen* screen = ScreenOf(window, main_window);
  if (screen == nullptr) return window.move(place);
  const QRect free = screen->availableGeometry();
  const QSize frame = window.size() + FrameOf(main_window);
  // QRect::right() is the last pixel inside, hence the + 1. With free from 0 to 1919 and a frame
  // 600 wide, x stops at 1320. The max keeps clamp's bounds in order when the frame is wider than
  // the screen, which then puts it at the left edge.
  place.setX(
      std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())));
  place.setY(
      std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
  window.move(place);
}

void ShowBeside(QWidget& window, const QWidget& main_window, bool& placed,
                const std::function<QSize(const QSize& room)>& wanted) {
  if (!placed) {
    const QSize room = RoomBeside(window, main_window);
    // The resize comes before MoveOnScreen, which reads the window's size to clamp it.
    window.resize(wanted(room).boundedTo(room));
    const QRect frame = main_window.frameGeometry();
    MoveOnScreen(window, main_window, QPoint(frame.right() + 1, frame.top()));
    placed = true;
  }
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace ui
