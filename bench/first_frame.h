#pragma once

class QWidget;

// Ends the process as soon as the window's first frame has been painted, so
// that the time from process start to exit is the time to the first frame.
void ExitAfterFirstFrame(QWidget* window);
