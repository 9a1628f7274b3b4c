#pragma once

#include <optional>
#include <vector>

#include "failure_kind.h"
#include "plan_fields.h"
#include "plan_sheet.h"

namespace plan {

// Where and why a calculation stopped.
struct PlanFailure {
  int step;                            // 1 for the first step
  int field;                           // the Lbl index the step was writing
  std::optional<FieldRef> unreadable;  // the field whose text could not be read, if that was it
  FailureKind kind;
  // The input field whose value made the step's arithmetic fail, when one
  // did: a zero 「返済期間」 or 「金利」 leaves the repayment without a value.
  std::optional<FieldRef> cause = std::nullopt;

  // The input field the user has to change: the unreadable one, or the cause.
  std::optional<FieldRef> InputAtFault() const {
    if (unreadable && unreadable->array == FieldArray::Text1) return unreadable;
    return cause;
  }

  friend bool operator==(const PlanFailure&, const PlanFailure&) = default;
};

// Draws up the plan: reads the input texts of the sheet and writes the 61
// result texts in the fixed order of the steps (PlanSteps). Each step reads the texts that
// earlier steps wrote, so the rounding shown is the rounding used further on.
// The first failing step stops the run: its field is not written, the fields
// written before keep their new texts, the later ones their old texts.
// Returns that failure, or nothing when the whole plan was written.
[[nodiscard]] std::optional<PlanFailure> CalculatePlan(PlanSheet& sheet);

// The Lbl indices, in increasing order, that a run stopped by this failure
// did not write: they still hold the texts of an earlier run.
std::vector<int> ResultsNotWritten(const PlanFailure& failure);

}  // namespace plan
