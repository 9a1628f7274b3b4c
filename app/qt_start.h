#pragma once

#include <QApplication>
#include <memory>
#include <string>

// Creates the application, or, when Qt can open no display (no DISPLAY, an
// X server that does not answer, no window system at all), says so in
// Japanese and English on standard error and ends the program with
// kExitNoDisplay, instead of Qt's advice to reinstall and an abort; when
// the window system asked for (platform, the value of -platform, else
// QT_QPA_PLATFORM) is none Qt has, the message names it and those it has.
// Qt's own messages while it starts are held back and shown only if it
// starts.
inline constexpr int kExitNoDisplay = 1;
std::unique_ptr<QApplication> StartQt(int& argc, char** argv, const std::string& display,
                                      const std::string& platform);
