#pragma once

#include <span>
#include <string>
#include <string_view>

// What the program's arguments ask for. The window takes no options of its
// own beyond --help and --version; Qt's own options (-platform, -style,
// -reverse, …) are left for QApplication to take.
struct CommandLine {
  enum class Action { kOpenWindow, kHelp, kVersion, kUsageError };
  Action action = Action::kOpenWindow;
  std::string refused;         // the argument refused, for kUsageError
  bool value_missing = false;  // refused as a Qt option without its value
};

CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The --help text: what the program is, in Japanese with the English summary.
std::string_view UsageText();
