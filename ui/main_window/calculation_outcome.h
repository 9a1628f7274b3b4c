#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "calc/memory_plan_sheet.h"
#include "calc/plan_fields.h"
#include "calc/plan_figures.h"

namespace ui {

// What the last 「計算」 left behind: whether it wrote the whole plan (a plan
// never calculated or stopped by a failure is not complete, and its print
// says so), and why it stopped (empty after a complete run; the copied plan
// starts with it). The window keeps it; what takes the plan out of the
// window reads it.
struct CalculationOutcome {
  bool complete = false;
  std::string failure_reason;
  bool calculated = false;      // 「計算」 ran at least once since the start or 「新規」
  bool inputs_changed = false;  // an input changed after the last calculation
  // The results greyed in the window, left from an earlier calculation.
  std::bitset<plan::kResultFieldCount + 1> stale_results = {};
  // The figures of the plan, taken when its calculation completed; none
  // after a failure.
  std::optional<plan::PlanFigures> figures;
  // The completed plan's texts, taken with its figures: what the plan over
  // the years and the estate are drawn up from.
  std::optional<plan::MemoryPlanSheet> completed_sheet;

  // Whether the results are the plan of the inputs as they are: the last
  // calculation completed and no input changed since.
  bool Current() const { return complete && !inputs_changed; }
};

}  // namespace ui
