#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plan_indicators.h"
#include "plan_sheet.h"
#include "stress_table.h"

namespace plan {

// The figures of a completed plan, taken when its calculation completed so
// that every place that shows them (the window 「投資指標」, the second page,
// the copied plan, the workbook) shows the same ones: each indicator's text
// in the order of kIndicators, nothing for one without a value, and the
// stress table row by row.
struct PlanFigures {
  std::array<std::optional<std::string>, kIndicators.size()> indicator_texts;
  std::vector<StressCell> stress_cells;
};

// Every indicator and the whole stress table: sixteen more runs of the plan.
PlanFigures FiguresOfCompletedPlan(const PlanSheet& completed);

}  // namespace plan
