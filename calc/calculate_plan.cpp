/*
 * Works through the table of plan steps in order, turning each formula's value into the text of a
 * result field. The sheet is the only thing steps share, so their order is part of the
 * calculation. A failure inside a formula is caught in RunStep, given its step and field, and
 * thrown on to CalculatePlan, which returns it. ResultsNotWritten later walks the same table with
 * only that step and field, so it relies on RunStep writing a step's fields in increasing order.
 */
#include "calculate_plan.h"

#include <array>
#include <string>

#include "plan_steps.h"

namespace plan {
namespace {

// Thrown inside a step to abandon the run.
struct StepStopped {
  PlanFailure failure;
};

// A text that cannot be parsed does not count as zero.
bool ReadsAsZero(const PlanSheet& sheet, int input) {
  const ParsedNumber parsed = ParseNumber(sheet.InputText(input));
  return parsed.ok() && parsed.value == 0.0;
}

// The input field whose zero value made a division of the step fail, if any.
std::optional<FieldRef> CauseOf(const PlanStep& step, FailureKind kind, const PlanSheet& sheet) {
  if (kind == FailureKind::Overflow) return std::nullopt;
  // A 0 in zero_causes is an empty place, not a field. The first input in the list that reads as
  // zero is named, even if several do.
  for (const int input : step.zero_causes) {
    if (input != 0 && ReadsAsZero(sheet, input)) return In(input);
  }
  return std::nullopt;
}

std::string TextOf(TextForm form, double value) {
  if (form == TextForm::Pattern0) return PatternText(value, 0);
  if (form == TextForm::Pattern1) return PatternText(value, 1);
  return GeneralNumberText(value);
}

// The row goes to Operands, so one formula can serve several consecutive fields. Text is set only
// after the formula has returned, which leaves a failing field as it was.
void RunStep(PlanSheet& sheet, const PlanStep& step, int number) {
  for (int row = 0; row < step.field_count; ++row) {
    const int field = step.first_field + row;
    if (step.form == TextForm::Copy) {
      // A copy takes the text character for character, whatever it holds.
      sheet.CopyToResult(step.copy_from, field);
      continue;
    }
    double value = 0.0;
    try {
      value = step.formula(Operands(sheet, row));
    } catch (const UnreadableField& unreadable) {
      throw StepStopped{{number, field, unreadable.field, unreadable.kind}};
    } catch (const CausedFailure& caused) {
      // This exception brings its own cause; a plain ArithmeticError has none, so it is looked up
      // among the step's inputs.
      throw StepStopped{{number, field, std::nullopt, caused.kind, caused.cause}};
    } catch (const ArithmeticError& error) {
      throw StepStopped{
          {number, field, std::nullopt, error.kind(), CauseOf(step, error.kind(), sheet)}};
    }
    sheet.SetResultText(field, TextOf(step.form, value));
  }
}

}  // namespace

std::optional<PlanFailure> CalculatePlan(PlanSheet& sheet) {
  const std::span<const PlanStep> steps = PlanSteps();
  try {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      RunStep(sheet, steps[i], static_cast<int>(i) + 1);
    }
  } catch (const StepStopped& stopped) {
    return stopped.failure;
  }
  return std::nullopt;
}

std::vector<int> ResultsNotWritten(const PlanFailure& failure) {
  // Fields count from 1, so place 0 stays unused.
  std::array<bool, kResultFieldCount + 1> written{};
  const std::span<const PlanStep> steps = PlanSteps();
  const auto step_count = static_cast<int>(steps.size());
  // A failure at step 3 on its second field marks all fields of steps 1 and 2 and the first field
  // of step 3.
  for (int number = 1; number <= failure.step && number <= step_count; ++number) {
    const PlanStep& step = steps[static_cast<std::size_t>(number - 1)];
    for (int field = step.first_field; field < step.first_field + step.field_count; ++field) {
      // The failing step wrote its fields up to the one it failed on.
      if (number == failure.step && field >= failure.field) break;
      written[static_cast<std::size_t>(field)] = true;
    }
  }
  std::vector<int> stale;
  for (int field = 1; field <= kResultFieldCount; ++field) {
    if (!written[static_cast<std::size_t>(field)]) stale.push_back(field);
  }
  return stale;
}

}  // namespace plan
