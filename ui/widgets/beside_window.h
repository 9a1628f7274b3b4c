#pragma once

#include <QPoint>
#include <QSize>
#include <functional>

class QScrollArea;
class QWidget;

namespace ui {

// The geometry of a window beside the main window whose contents scroll:
// never larger than the screen, placed to the right of the main window
// where the screen has room.

// Fills the window with a scroll area and gives the widget inside it, for
// the window's contents; whatever takes the keyboard in it is scrolled into
// view.
QWidget* ScrolledContents(QWidget& window, QScrollArea*& scroll);

// The room the screen leaves the window: its free area, less the frame
// the desktop draws around a window (measured on the main window's).
QSize RoomBeside(const QWidget& window, const QWidget& main_window);

// What the scrolled contents ask for, with a scroll bar where they exceed
// the room.
QSize WantedWithin(const QScrollArea& scroll, const QWidget& contents, const QSize& room);

// Moves the window to place, or as near it as keeps it whole on the screen.
void MoveOnScreen(QWidget& window, const QWidget& main_window, QPoint place);

// Shows the window beside the main window and brings it to the front. The
// first time (placed is false, and then true) it takes the size it wants
// within the room the screen leaves and stands to the right of the main
// window; later it stays where the user left it.
void ShowBeside(QWidget& window, const QWidget& main_window, bool& placed,
                const std::function<QSize(const QSize& room)>& wanted);

}  // namespace ui
