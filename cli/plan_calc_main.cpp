// plan-calc: draws up the plan without the window, for scripts and tests.
// Reads "Text1(i)=TEXT" lines on standard input and prints the 61 result
// fields "Lbl(i)=TEXT" on standard output.

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "plan_io/checked_output.h"
#include "plan_io/field_lines.h"
#include "project_identity.h"
#include "wording/failure_message.h"
#include "wording/message_quote.h"

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputOutput = 3;
constexpr int kExitOutOfMemory = 4;

constexpr std::string_view kUsage =
    "Usage: plan-calc [--help | --version] < INPUT\n"
    "\n"
    "Draws up the income and expense plan of a rental apartment building.\n"
    "INPUT holds lines Text1(i)=TEXT for the input fields i = 1, 2, 3, 5, 6, 7,\n"
    "8, 17, 18, 23, 25, 26, 27; everything after the first '=' is the field's\n"
    "text. A field not given stays empty; a later line for the same field wins.\n"
    "Lines may end in LF or CR LF; a byte order mark at the start and empty\n"
    "lines are ignored.\n"
    "Prints the result fields Lbl(1)=TEXT to Lbl(61)=TEXT.\n"
    "\n"
    "Exit status: 0 when the plan was completed; 1 when the calculation\n"
    "failed (the fields as they stand are printed, the reason goes to standard\n"
    "error); 2 for a usage error; 3 when standard input could not be read or\n"
    "standard output could not be written; 4 when memory ran out.\n";

void Say(std::string_view line) {
  std::fwrite("plan-calc: ", 1, 11, stderr);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

int UsageError(std::string_view message) {
  Say(message);
  std::fputs("Try 'plan-calc --help'.\n", stderr);
  return kExitUsage;
}

// Prints text and closes standard output; a lost write is a failure.
int Print(std::string_view text, int status) {
  plan::CheckedOutput out(stdout);
  out.Write(text);
  if (out.Close()) return status;
  Say("標準出力に書き込めませんでした（" + plan::InputOutputReason(out.error()) + "）。");
  return kExitInputOutput;
}

struct ReadOutcome {
  std::optional<std::string> usage_error;
  int read_error = 0;
};

ReadOutcome ReadInput(std::FILE* in, plan::MemoryPlanSheet& sheet) {
  plan::FieldLines lines(sheet);
  char chunk[65536];
  for (;;) {
    errno = 0;
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, in);
    if (auto error = lines.Feed(std::string_view(chunk, got))) return {std::move(error), 0};
    if (got < sizeof chunk) break;
  }
  if (std::ferror(in)) return {std::nullopt, errno != 0 ? errno : EIO};
  return {lines.Finish(), 0};
}

int Run(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") return Print(kUsage, kExitCompleted);
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    return Print(std::string("plan-calc ") + project::kVersion + "\n", kExitCompleted);
  }
  if (argc > 1)
    return UsageError("unexpected argument '" + plan::QuoteForMessage(argv[1], 40) + "'");

  plan::MemoryPlanSheet sheet;
  const ReadOutcome read = ReadInput(stdin, sheet);
  if (read.read_error != 0) {
    Say("標準入力を読み込めませんでした（" + plan::InputOutputReason(read.read_error) + "）。");
    return kExitInputOutput;
  }
  if (read.usage_error) return UsageError(*read.usage_error);

  const auto failure = plan::CalculatePlan(sheet);

  // Field by field: a long text is never gathered into a second copy.
  plan::CheckedOutput out(stdout);
  for (int i = 1; i <= plan::kResultFieldCount; ++i) {
    out.Write("Lbl(" + std::to_string(i) + ")=");
    out.Write(sheet.ResultText(i));
    out.Write("\n");
  }
  if (!out.Close()) {
    Say("標準出力に書き込めませんでした（" + plan::InputOutputReason(out.error()) + "）。");
    return kExitInputOutput;
  }
  if (!failure) return kExitCompleted;
  Say(std::string(plan::kFailureHeadline) + "（" + plan::FailureLocation(*failure) + "）：" +
      plan::FailureReason(*failure, sheet));
  return kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    Say("メモリが足りないため、計画表を作れませんでした。");
    return kExitOutOfMemory;
  }
}
