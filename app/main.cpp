// apartment-plan: opens the plan window maximized and runs until it is closed.

#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "plan_io/checked_output.h"
#include "project_identity.h"
#include "ui/start_plan_window.h"
#include "wording/message_quote.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitOutput = 3;

// --help and --version answer before Qt starts, so they need no display.
int Print(std::string_view text) {
  plan::CheckedOutput out(stdout);
  out.Write(text);
  if (out.Close()) return 0;
  std::fputs(("apartment-plan: 標準出力に書き込めませんでした（" + out.reason() + "）。\n").c_str(),
             stderr);
  return kExitOutput;
}

int Refuse(const CommandLine& line) {
  const std::string what = line.value_missing ? "値がありません / value missing: "
                                              : "使えない引数です / unknown argument: ";
  std::fputs(("apartment-plan: " + what + plan::QuoteForMessage(line.refused, 40) + "\n\n").c_str(),
             stderr);
  std::fwrite(UsageText().data(), 1, UsageText().size(), stderr);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ReadCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::kHelp:
      return Print(UsageText());
    case CommandLine::Action::kVersion:
      return Print(std::string("apartment-plan ") + project::kVersion + "\n");
    case CommandLine::Action::kUsageError:
      return Refuse(line);
    case CommandLine::Action::kOpenWindow:
      break;
  }
  QApplication application(argc, argv);
  const auto window = ui::StartPlanWindow();
  return QApplication::exec();
}
