#include "command_line.h"

#include <algorithm>
#include <array>

namespace {

// Options QGuiApplication and QApplication take themselves, with a value
// in the next argument. Qt also reads each of them with two dashes.
constexpr std::array<std::string_view, 17> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowicon",     "icon",
    "qwindowtitle",    "title",
    "display",         "name",
    "session",         "style",
    "stylesheet",      "visual",
    "qmljsdebugger"};

constexpr std::array<std::string_view, 7> kQtFlags = {"reverse", "widgetcount", "sync",   "nograb",
                                                      "dograb",  "cmap",        "dialogs"};

// "-platform" and "--platform" both name "platform"; "-style=fusion" names
// "style" with its value attached.
std::string_view OptionName(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  return argument.substr(0, argument.find('='));
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::string_view name = OptionName(argument);
    if (argument == "--help" || argument == "-h") {
      line.action = CommandLine::Action::kHelp;
    } else if (argument == "--version") {
      line.action = CommandLine::Action::kVersion;
    } else if (Contains(kQtFlags, name) && argument.find('=') == std::string_view::npos) {
      // a flag of Qt's: nothing to take with it
    } else if (Contains(kQtOptionsWithValue, name)) {
      const bool value_attached = argument.find('=') != std::string_view::npos;
      // an option whose value is missing is refused here, not by Qt
      if (!value_attached && ++i == arguments.size()) {
        return {CommandLine::Action::kUsageError, std::string(argument), true};
      }
    } else {
      return {CommandLine::Action::kUsageError, std::string(argument)};
    }
  }
  return line;
}

std::string_view UsageText() {
  return "使い方: apartment-plan [--help | --version] [Qt のオプション]\n"
         "\n"
         "ぬぴろアパート収支計画表を開きます。ピンクの欄に建築費、1室の家賃と世帯数、\n"
         "土地、管理費率、借入金を入力して「計算」を押すと、収入、固定資産税の見積り、\n"
         "元利均等の月返済額、月間・年間の収支と、1・3・5・10・20・30年目の返済計画表が\n"
         "出ます。金額の単位は万円です。\n"
         "\n"
         "Usage: apartment-plan [--help | --version] [Qt options]\n"
         "Opens the window that draws up the income and expense plan of a rental\n"
         "apartment building: income, fixed-asset tax estimates, the level-payment\n"
         "loan repayment, the monthly and annual balance and a repayment plan table.\n"
         "\n"
         "  --help     この説明を表示して終了します / show this help and exit\n"
         "  --version  版を表示して終了します / show the version and exit\n"
         "\n"
         "Qt の標準のオプション（-platform、-style、-reverse など）も使えます。\n"
         "See also plan-calc(1), the same calculation on standard input and output.\n";
}
