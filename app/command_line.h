#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wording/window_program_text.h"

// What the program's arguments ask for. The window takes --help and
// --version of its own and one plan file to open, and passes on to Qt only the few Qt options its
// manual page offers (-platform, -display, -style, -reverse), in the forms
// Qt reads: one dash or two, the value in the next argument. Everything
// else is refused, Qt's other options among them (-stylesheet reads a file
// without limit, -session restores a session the program never saves).
struct CommandLine {
  enum class Action { kOpenWindow, kHelp, kVersion, kUsageError };
  // kUnknown: no option of the program or of the ones passed on;
  // kValueMissing: an offered option without its value; kValueAttached:
  // "-platform=xcb", which Qt does not read; kNotOffered: one of Qt's
  // options that the program does not pass on.
  using Refusal = plan::ArgumentRefusal;
  Action action = Action::kOpenWindow;
  std::string refused;  // the argument refused, for kUsageError
  Refusal refusal = Refusal::kUnknown;
  std::string display;   // the value of -display, empty when not given
  std::string platform;  // the value of -platform, empty when not given
  // The one plan file to open, empty when none is given. A name starting
  // with "-" comes after "--".
  std::string plan_file;
  // Where the plan file and "--" stand among the arguments: Qt is not
  // given them, so that no file name is ever read as one of its options.
  std::vector<std::size_t> not_for_qt;
};

CommandLine ReadCommandLine(std::span<const std::string_view> arguments);
