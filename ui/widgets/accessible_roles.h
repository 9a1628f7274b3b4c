#pragma once

class QWidget;

namespace ui {

// Tells screen readers what the window's plain widgets are: a window marked
// by ReadAsWindow is a frame (a top-level window, not a filler) and the
// separator lines are separators (not unnamed frames); a command of a menu
// that is on or off is a check item. Installed once, at start.
void InstallAccessibleRoles();

// Marks a plain widget shown as a window of its own, to be read as a frame.
// Marked before anything asks how to read it: what a reader was told first
// stays.
void ReadAsWindow(QWidget& window);

}  // namespace ui
