// plan-calc: draws up the plan without the window, for scripts and tests.
// Reads "Text1(i)=TEXT" lines on standard input and prints the 61 result
// fields "Lbl(i)=TEXT" on standard output.

#include <cstdio>
#include <string>
#include <string_view>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "plan_calc_input.h"
#include "wording/failure_message.h"

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "Usage: plan-calc [--help] < INPUT\n"
    "\n"
    "Draws up the income and expense plan of a rental apartment building.\n"
    "INPUT holds lines Text1(i)=TEXT for the input fields i = 1, 2, 3, 5, 6, 7,\n"
    "8, 17, 18, 23, 25, 26, 27; everything after the first '=' is the field's\n"
    "text. A field not given stays empty; a later line for the same field wins.\n"
    "Prints the result fields Lbl(1)=TEXT to Lbl(61)=TEXT.\n"
    "\n"
    "Exit status: 0 when the plan was completed; 1 when the calculation\n"
    "failed (the fields as they stand are printed, the reason goes to standard\n"
    "error); 2 for a usage error.\n";

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

std::string ReadAll(std::FILE* stream) {
  std::string all;
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) all.append(chunk, got);
  return all;
}

int UsageError(std::string_view message) {
  Write(stderr, "plan-calc: ");
  Write(stderr, message);
  Write(stderr, "\nTry 'plan-calc --help'.\n");
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    Write(stdout, kUsage);
    return kExitCompleted;
  }
  if (argc > 1) return UsageError("unexpected argument '" + std::string(argv[1]) + "'");

  plan::MemoryPlanSheet sheet;
  if (const auto error = ReadInputLines(ReadAll(stdin), sheet)) return UsageError(*error);

  const auto failure = plan::CalculatePlan(sheet);

  std::string output;
  for (int i = 1; i <= plan::kResultFieldCount; ++i) {
    output += "Lbl(" + std::to_string(i) + ")=" + sheet.ResultText(i) + "\n";
  }
  Write(stdout, output);
  if (!failure) return kExitCompleted;

  Write(stderr, "plan-calc: " + std::string(plan::kFailureHeadline) + "（" +
                    plan::FailureLocation(*failure) + "）：" +
                    plan::FailureReason(*failure, sheet) + "\n");
  return kExitFailed;
}
