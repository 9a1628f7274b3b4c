/*
 * Sorts the arguments, in one pass from left to right, into what the program acts on and what Qt
 * may read. Each argument is reduced to a bare option name, which is looked up in the three tables
 * to choose between passing it on, refusing it as Qt's and refusing it as unknown. The first
 * refused argument ends the pass, and its result replaces all that was gathered before. Positions
 * in not_for_qt count from the first argument after the program name, so main compares them with
 * its own index less one.
 */
#include "command_line.h"

#include <algorithm>
#include <array>

namespace {

// The Qt options passed on: they choose where and how the window shows,
// never what it reads or calculates.
constexpr auto kOfferedWithValue =
    std::to_array<std::string_view>({"platform", "display", "style"});
// Of those, the one Qt also reads with its value after '=' ("-style=fusion").
constexpr std::string_view kValueMayBeAttached = "style";
constexpr auto kOfferedFlags = std::to_array<std::string_view>({"reverse"});

// Qt's other options, which QGuiApplication and QApplication would take
// themselves: refused by name, so the message can say they are Qt's.
constexpr auto kQtOptions = std::to_array<std::string_view>({"platformpluginpath",
                                                             "platformtheme",
                                                             "plugin",
                                                             "qwindowgeometry",
                                                             "geometry",
                                                             "qwindowicon",
                                                             "icon",
                                                             "qwindowtitle",
                                                             "title",
                                                             "name",
                                                             "session",
                                                             "stylesheet",
                                                             "visual",
                                                             "qmljsdebugger",
                                                             "widgetcount",
                                                             "sync",
                                                             "nograb",
                                                             "dograb",
                                                             "cmap",
                                                             "dialogs",
                                                             "testability",
                                                             "fn",
                                                             "font",
                                                             "bg",
                                                             "background",
                                                             "fg",
                                                             "foreground",
                                                             "btn",
                                                             "button",
                                                             "im",
                                                             "inputstyle",
                                                             "ncols"});

// "-platform" and "--platform" both name "platform"; so does "-platform=x",
// which Qt does not read.
std::string_view OptionName(std::string_view argument) {
  // A lone "-", an empty argument and a plain file name give an empty name, which is in none of
  // the tables.
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  // Without '=' find gives npos and substr keeps the whole rest: "--style=fusion" and "-style"
  // both give "style".
  return argument.substr(0, argument.find('='));
}

// The match is exact and case-sensitive, so "-Style" is not taken for "style".
bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Starts from a fresh CommandLine, so a plan file or display read earlier does not reach the
// caller beside the refusal.
CommandLine Refuse(std::string_view argument, CommandLine::Refusal refusal) {
  CommandLine line;
  line.action = CommandLine::Action::kUsageError;
  line.refused = std::string(argument);
  line.refusal = refusal;
  return line;
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  using Refusal = CommandLine::Refusal;
  CommandLine line;
  bool only_files = false;  // after "--"
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::string_view name = OptionName(argument);
    const bool value_attached = argument.find('=') != std::string_view::npos;
    if (!only_files && argument == "--") {
      only_files = true;
      // A second "--" does not come here: only_files is set by then, so it is taken as a file
      // name.
      line.not_for_qt.push_back(i);
    } else if (only_files || (!argument.empty() && argument[0] != '-')) {
      // An empty plan_file means that none was given, so an empty name after "--" must be refused
      // rather than stored.
      if (!line.plan_file.empty() || argument.empty()) {
        return Refuse(argument, argument.empty() ? Refusal::kUnknown : Refusal::kSecondFile);
      }
      line.plan_file = std::string(argument);
      line.not_for_qt.push_back(i);
    } else if (argument == "--help" || argument == "-h") {
      // The loop goes on, so a later bad argument still turns this into a usage error, and of
      // "--help --version" the last one wins.
      line.action = CommandLine::Action::kHelp;
    } else if (argument == "--version") {
      line.action = CommandLine::Action::kVersion;
    } else if (Contains(kOfferedFlags, name)) {
      // passed on to Qt, nothing to take with it; "-reverse=1" is no form of it
      if (value_attached) return Refuse(argument, Refusal::kUnknown);
    } else if (Contains(kOfferedWithValue, name)) {
      if (value_attached) {
        // The value is inside this argument, so i must not move on to the next one.
        if (name == kValueMayBeAttached) continue;
        return Refuse(argument, Refusal::kValueAttached);
      }
      // The next argument is taken as the value whatever it looks like: in "-style --help" the
      // style is "--help" and no help is asked for. With "-display" last of three arguments, i
      // goes from 2 to 3 and the value is missing.
      if (++i == arguments.size()) return Refuse(argument, Refusal::kValueMissing);
      // Given twice, the later value replaces the earlier. The value of -style is not kept here,
      // as it is left among the arguments for Qt.
      if (name == "display") line.display = std::string(arguments[i]);
      if (name == "platform") line.platform = std::string(arguments[i]);
    } else if (Contains(kQtOptions, name)) {
      return Refuse(argument, Refusal::kNotOffered);
    } else {
      // A lone "-" ends here, and so does an empty argument before "--".
      return Refuse(argument, Refusal::kUnknown);
    }
  }
  return line;
}
