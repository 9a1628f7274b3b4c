#pragma once

#include <functional>

#include "first_frame_watcher.h"

class QWidget;

// For a window opened in a program that is already running: calls open,
// then runs the event loop until the window it opened (the first window for
// which is_window is true) has painted its first frame, the same moment
// ExitAfterFirstFrame ends the process at.
void OpenUntilFirstFrame(const std::function<void()>& open,
                         const std::function<bool(const QWidget&)>& is_window);
