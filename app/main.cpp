// apartment-plan: opens the plan window maximized and runs until it is closed.

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "first_frame_watcher.h"
#include "plan_io/checked_output.h"
#include "project_identity.h"
#include "qt_start.h"
#include "start_up_benchmark_hook.h"
#include "ui/main_window/start_plan_window.h"
#include "ui/outputs/plan_workbook.h"
#include "wording/input_output_reason.h"
#include "wording/window_program_text.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitOutput = 3;

// --help and --version answer before Qt starts, so they need no display.
int Print(std::string_view text) {
  plan::CheckedOutput out(stdout);
  out.Write(text);
  if (out.Close()) return 0;
  std::fputs(
      (std::string(project::kProgramName) + ": " + plan::OutputFailedMessage(out.reason()) + "\n")
          .c_str(),
      stderr);
  return kExitOutput;
}

int Refuse(const CommandLine& line) {
  const std::string message = std::string(project::kProgramName) + ": " +
                              plan::ArgumentRefusalText(line.refusal, line.refused) + "\n\n";
  std::fwrite(message.data(), 1, message.size(), stderr);
  const std::string_view usage = plan::WindowProgramUsage();
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ReadCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::kHelp:
      return Print(plan::WindowProgramUsage());
    case CommandLine::Action::kVersion:
      return Print(std::string(project::kProgramName) + " " + project::kVersion + "\n");
    case CommandLine::Action::kUsageError:
      return Refuse(line);
    case CommandLine::Action::kOpenWindow:
      break;
  }
  // Qt sees its own options only, never the plan file's name.
  std::vector<char*> qt_arguments;
  for (int i = 0; i < argc; ++i) {
    const auto own =
        std::find(line.not_for_qt.begin(), line.not_for_qt.end(), static_cast<std::size_t>(i - 1));
    if (i == 0 || own == line.not_for_qt.end()) qt_arguments.push_back(argv[i]);
  }
  const bool start_up_benchmark = StartUpBenchmarkAsked();
  int qt_count = static_cast<int>(qt_arguments.size());
  qt_arguments.push_back(nullptr);
  const auto application = StartQt(qt_count, qt_arguments.data(), line.display, line.platform);
  const auto window = ui::StartPlanWindow();
  // What a killed run left in the temporary folder goes once the window's
  // first frame is on the screen, never in its way: reading a temporary
  // folder of a few thousand entries takes milliseconds, and a zero timer
  // set here would fire before the first paint.
  RunAfterFirstFrame(*window, [] { ui::RemoveWorkbookFoldersOfEndedRuns(); });
  // The start-up benchmark's hook (start_up_benchmark_hook.h); installed
  // after, so that it sees the first paint first and the run ends before
  // the work that waits for the first frame.
  if (start_up_benchmark) ExitAfterFirstFrame(*window);
  // The bytes as given: a file name that is not UTF-8 opens too.
  if (!line.plan_file.empty())
    window->Document().OpenAsked(line.plan_file, ui::PlanDocument::OpenIn::kThisWindow);
  return QApplication::exec();
}
