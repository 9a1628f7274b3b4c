#pragma once

#include <optional>

#include "failure_kind.h"
#include "plan_fields.h"
#include "plan_sheet.h"

namespace plan {

inline constexpr int kPlanStepCount = 33;

// Where and why a calculation stopped.
struct PlanFailure {
  int step;                            // 1 to 33
  int field;                           // the Lbl index the step was writing
  std::optional<FieldRef> unreadable;  // the field whose text could not be read, if that was it
  FailureKind kind;

  friend bool operator==(const PlanFailure&, const PlanFailure&) = default;
};

// Draws up the plan: reads the input texts of the sheet and writes the 61
// result texts in a fixed order of 33 steps. Each step reads the texts that
// earlier steps wrote, so the rounding shown is the rounding used further on.
// The first failing step stops the run: its field is not written, the fields
// written before keep their new texts, the later ones their old texts.
// Returns that failure, or nothing when the whole plan was written.
[[nodiscard]] std::optional<PlanFailure> CalculatePlan(PlanSheet& sheet);

}  // namespace plan
