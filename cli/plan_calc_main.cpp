// plan-calc: draws up the plan without the window, for scripts and tests.
// Reads "Text1(i)=TEXT" lines from a file or standard input and prints the
// 61 result fields "Lbl(i)=TEXT" on standard output.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/further_inputs.h"
#include "calc/inheritance_tax.h"
#include "calc/memory_plan_sheet.h"
#include "calc/plan_figures.h"
#include "calc/plan_indicators.h"
#include "calc/plan_projection.h"
#include "calc/stress_table.h"
#include "plan_io/checked_output.h"
#include "plan_io/compared_file.h"
#include "plan_io/descriptor_read.h"
#include "plan_io/field_lines.h"
#include "plan_io/line_escape.h"
#include "plan_io/plan_file.h"
#include "plan_io/read_failure.h"
#include "project_identity.h"
#include "wording/comparison_text.h"
#include "wording/estate_text.h"
#include "wording/failure_message.h"
#include "wording/figure_text.h"
#include "wording/input_output_reason.h"
#include "wording/plan_calc_text.h"
#include "wording/projection_text.h"
#include "wording/read_failure.h"

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputOutput = 3;
constexpr int kExitOutOfMemory = 4;

// Memory ran out, wherever it was: the message stands ready, so saying it
// needs none, and the program ends without unwinding.
[[noreturn]] void OutOfMemory() {
  const std::string_view message = plan::kPlanCalcOutOfMemory;
  [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, message.data(), message.size());
  _exit(kExitOutOfMemory);
}

void Say(std::string_view line) {
  std::fwrite("plan-calc: ", 1, 11, stderr);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

int UsageError(std::string_view message) {
  Say(message);
  std::fwrite(plan::kTryPlanCalcHelp.data(), 1, plan::kTryPlanCalcHelp.size(), stderr);
  std::fputc('\n', stderr);
  return kExitUsage;
}

// Prints text and closes standard output; a lost write is a failure.
int Print(std::string_view text, int status) {
  plan::CheckedOutput out(stdout);
  out.Write(text);
  if (out.Close()) return status;
  Say(plan::OutputFailedMessage(out.reason()));
  return kExitInputOutput;
}

// What the arguments ask for: a file to read, or standard input.
struct Request {
  enum class Action { kPlan, kHelp, kVersion, kCompare } action = Action::kPlan;
  std::optional<std::string> path;
  std::vector<std::string> compared;  // the plan files of --compare
  bool indicators = false;            // the investment figures and the stress table too
  bool projection = false;            // the plan over the years too
  bool inheritance = false;           // the inheritance-tax estimate too
};

// --help and --version stand alone; otherwise at most one file, "-" for
// standard input, "--" before a name that starts with "-".
std::optional<std::string> ReadArguments(std::span<char* const> arguments, Request& request) {
  if (arguments.size() == 1 && std::string_view(arguments[0]) == "--help") {
    request.action = Request::Action::kHelp;
    return std::nullopt;
  }
  if (arguments.size() == 1 && std::string_view(arguments[0]) == "--version") {
    request.action = Request::Action::kVersion;
    return std::nullopt;
  }
  if (!arguments.empty() && std::string_view(arguments[0]) == "--compare") {
    request.action = Request::Action::kCompare;
    bool options = true;
    for (const std::string_view argument : arguments.subspan(1)) {
      if (options && argument == "--") {
        options = false;
        continue;
      }
      if (options && argument.size() > 1 && argument.starts_with('-'))
        return plan::UnknownOptionMessage(argument);
      request.compared.emplace_back(argument);
    }
    if (request.compared.empty() || request.compared.size() > plan::kMostComparedPlans)
      return plan::CompareCountMessage(request.compared.size());
    return std::nullopt;
  }
  bool options = true;
  bool file_named = false;
  for (const std::string_view argument : arguments) {
    if (options && argument == "--") {
      options = false;
      continue;
    }
    if (options && argument == "--indicators" && !request.indicators) {
      request.indicators = true;
      continue;
    }
    if (options && argument == "--projection" && !request.projection) {
      request.projection = true;
      continue;
    }
    if (options && argument == "--inheritance" && !request.inheritance) {
      request.inheritance = true;
      continue;
    }
    if (options && argument.size() > 1 && argument.starts_with('-')) {
      if (argument == "--help" || argument == "--version") return plan::NotAloneMessage(argument);
      return plan::UnknownOptionMessage(argument);
    }
    if (file_named) return plan::ExtraArgumentMessage(argument);
    file_named = true;
    if (!options || argument != "-") request.path = std::string(argument);
  }
  return std::nullopt;
}

struct ReadOutcome {
  int status = kExitCompleted;
  std::string message;
};

// Reads the lines into the sheet in chunks: a long line is held once.
ReadOutcome ReadInput(int fd, std::string_view source, plan::MemoryPlanSheet& sheet,
                      plan::FurtherInputs& further) {
  plan::SheetFieldSink sink(sheet, further);
  plan::FieldLines lines(sink);
  char chunk[65536];
  for (;;) {
    const long got = plan::ReadSome(fd, chunk, sizeof chunk);
    if (got < 0) {
      const plan::ReadFailure failure{plan::ReadProblem::kUnreadable, 0,
                                      plan::StreamFailureReason(fd, errno)};
      return {kExitInputOutput, plan::ReadFailureMessage(source, failure)};
    }
    auto failure = got == 0 ? lines.Finish()
                            : lines.Feed(std::string_view(chunk, static_cast<std::size_t>(got)));
    if (failure) return {kExitUsage, plan::ReadFailureMessage(source, *failure)};
    if (got == 0) return {};
  }
}

ReadOutcome ReadSource(const Request& request, plan::MemoryPlanSheet& sheet,
                       plan::FurtherInputs& further) {
  if (!request.path) return ReadInput(STDIN_FILENO, plan::kStandardInputName, sheet, further);
  const std::string source = plan::FileSourceName(*request.path);
  const int fd = open(request.path->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {kExitInputOutput, plan::ReadFailureMessage(source, plan::OpenFailure(errno))};
  ReadOutcome outcome = ReadInput(fd, source, sheet, further);
  close(fd);
  return outcome;
}

// "KEY=TEXT", the text escaped: a long text is never gathered into a second
// copy, and no text can start a line of its own or reach a terminal as a
// control.
void WriteLine(plan::CheckedOutput& out, std::string_view key, std::string_view text) {
  out.Write(key);
  out.Write("=");
  plan::EscapeText(text, [&](std::string_view piece) { out.Write(piece); });
  out.Write("\n");
}

void WriteResults(const plan::PlanSheet& sheet, plan::CheckedOutput& out) {
  for (int i = 1; i <= plan::kResultFieldCount; ++i) {
    WriteLine(out, "Lbl(" + std::to_string(i) + ")", sheet.ResultText(i));
  }
}

// The figures of a completed plan, then the stress table row by row, a
// figure without a value as the window shows it:
// "GrossYield=12.41%", …, "Stress(100,0)=1234.5", ….
void WriteIndicators(const plan::PlanSheet& completed, plan::CheckedOutput& out) {
  const plan::PlanFigures figures = plan::FiguresOfCompletedPlan(completed);
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    WriteLine(out, plan::IndicatorKey(plan::kIndicators[i]),
              plan::ShownFigure(figures.indicator_texts[i]));
  }
  for (const plan::StressCell& cell : figures.stress_cells) {
    WriteLine(
        out,
        "Stress(" + std::to_string(cell.occupancy) + "," + std::to_string(cell.rate_rise) + ")",
        plan::ShownFigure(cell.text));
  }
}

// The plan over the years, a year at a time, each year's figures in the
// order of the table ("Income(1)=684.0", …), then its summary.
void WriteProjection(const plan::Projection& projection, plan::CheckedOutput& out) {
  for (std::size_t i = 0; i < projection.years.size(); ++i) {
    const std::string year = "(" + std::to_string(i + 1) + ")";
    for (const plan::ProjectionColumn column : plan::kProjectionColumns) {
      WriteLine(out, std::string(plan::ProjectionColumnKey(column)) + year,
                plan::ProjectionFigureShown(column, projection.years[i][column]));
    }
  }
  for (const plan::ProjectionSummaryLine& summary : plan::ProjectionSummary(projection))
    WriteLine(out, summary.key, summary.text);
}

// The inheritance-tax estimate: the values that do not change, then each
// year of the table ("Cash(0)=0.0", …).
void WriteEstimate(const plan::InheritanceEstimate& estimate, plan::CheckedOutput& out) {
  WriteLine(out, "LandValueLet", plan::EstateFigureShown(estimate.land_value_let));
  WriteLine(out, "BuildingValueLet", plan::EstateFigureShown(estimate.building_value_let));
  WriteLine(out, "EstateWithout", plan::EstateFigureShown(estimate.estate_without));
  WriteLine(out, "TaxWithout", plan::EstateFigureShown(estimate.tax_without));
  WriteLine(out, "PayableWithout", plan::EstateFigureShown(estimate.payable_without));
  for (const plan::EstateYear& year : estimate.years) {
    const std::string t = "(" + std::to_string(year.year) + ")";
    WriteLine(out, "Cash" + t, plan::EstateFigureShown(year.cash));
    WriteLine(out, "Debt" + t, plan::EstateFigureShown(year.debt));
    WriteLine(out, "DebtDeducted" + t, plan::EstateFigureShown(year.debt_deducted));
    WriteLine(out, "Relief" + t, plan::EstateFigureShown(year.relief));
    WriteLine(out, "BuildingValue" + t, plan::EstateFigureShown(year.building_value));
    WriteLine(out, "EstateWith" + t, plan::EstateFigureShown(year.estate_with));
    WriteLine(out, "TaxWith" + t, plan::EstateFigureShown(year.tax_with));
    WriteLine(out, "TaxSaved" + t, plan::EstateFigureShown(year.tax_saved));
    WriteLine(out, "PayableWith" + t, plan::EstateFigureShown(year.payable_with));
    WriteLine(out, "PayableSaved" + t, plan::EstateFigureShown(year.payable_saved));
  }
}

// The plans of the files side by side, as tab-separated lines.
int Compare(const std::vector<std::string>& paths) {
  std::vector<plan::ComparedPlan> plans;
  for (const std::string& path : paths) {
    auto read = plan::ReadPlanFileAt(path);
    if (auto* failure = std::get_if<plan::ReadFailure>(&read)) {
      const std::string message = plan::ReadFailureMessage(plan::FileSourceName(path), *failure);
      if (failure->line == 0) {
        Say(message);
        return kExitInputOutput;
      }
      return UsageError(message);
    }
    plans.push_back(plan::ComparedPlanFile(path, std::get<plan::PlanFile>(std::move(read))));
  }
  return Print(plan::ComparisonAsTabSeparatedText(plan::WithDistinctTitles(std::move(plans))),
               kExitCompleted);
}

int Run(int argc, char** argv) {
  Request request;
  const std::span<char* const> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (auto error = ReadArguments(arguments, request)) return UsageError(*error);
  switch (request.action) {
    case Request::Action::kHelp:
      return Print(plan::PlanCalcUsage(plan::kPlanFileHeader), kExitCompleted);
    case Request::Action::kVersion:
      return Print(std::string("plan-calc ") + project::kVersion + "\n", kExitCompleted);
    case Request::Action::kCompare:
      return Compare(request.compared);
    case Request::Action::kPlan:
      break;
  }

  plan::MemoryPlanSheet sheet;
  plan::FurtherInputs further;
  const ReadOutcome read = ReadSource(request, sheet, further);
  const plan::AssumptionTexts& assumptions = further.assumptions;
  const plan::EstateInputTexts& estate = further.estate;
  if (read.status == kExitUsage) return UsageError(read.message);
  if (read.status != kExitCompleted) {
    Say(read.message);
    return read.status;
  }

  const auto failure = plan::CalculatePlan(sheet);
  plan::CheckedOutput out(stdout);
  WriteResults(sheet, out);
  if (request.indicators && !failure) WriteIndicators(sheet, out);
  // The projection and the estimate built on it only of a completed plan;
  // one that stops leaves the lines before it as they are.
  std::string refused;
  if ((request.projection || request.inheritance) && !failure) {
    const plan::ProjectionOutcome projection = plan::ProjectPlan(sheet, assumptions);
    if (const auto* stop = std::get_if<plan::ProjectionFailure>(&projection)) {
      refused = plan::ProjectionFailureMessage(*stop, sheet, assumptions);
    } else {
      const auto& years = std::get<plan::Projection>(projection);
      if (request.projection) WriteProjection(years, out);
      if (request.inheritance) {
        const plan::EstateOutcome estimate = plan::EstimateInheritance(sheet, years, estate);
        if (const auto* stopped = std::get_if<plan::EstateFailure>(&estimate)) {
          refused = plan::EstateFailureMessage(*stopped, sheet, estate);
        } else {
          WriteEstimate(std::get<plan::InheritanceEstimate>(estimate), out);
        }
      }
    }
  }
  if (!out.Close()) {
    Say(plan::OutputFailedMessage(out.reason()));
    return kExitInputOutput;
  }
  if (failure) {
    Say(plan::FailureLine(*failure, sheet));
    return kExitFailed;
  }
  if (!refused.empty()) {
    Say(refused);
    return kExitFailed;
  }
  return kExitCompleted;
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(OutOfMemory);
  return Run(argc, argv);
}
