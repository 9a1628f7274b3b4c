#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculate_plan.h"
#include "memory_plan_sheet.h"
#include "plan_sheet.h"

namespace plan {

// The stress table: the plan drawn up again with fewer units let and a
// higher interest rate. Rows are the occupancy in percent, columns the rise
// of the rate in percentage points.
inline constexpr auto kStressOccupancies = std::to_array({100, 90, 80, 70});
inline constexpr auto kStressRateRises = std::to_array({0, 1, 2, 3});

struct StressCell {
  int occupancy;  // percent of the units let
  int rate_rise;  // percentage points added to the interest rate
  // The year-5 net income of the stressed plan, Lbl(52); nothing when its
  // calculation failed.
  std::optional<std::string> text;
  // Why the stressed plan failed, and its sheet as the run left it (the
  // stressed inputs and the results written up to the failure), for the
  // reason shown with the cell. Both empty when the plan completed.
  std::optional<PlanFailure> failure;
  std::shared_ptr<const MemoryPlanSheet> failed_sheet;
};

// Every cell of the table, row by row: one whole CalculatePlan for each, on
// a sheet in memory whose inputs are the typed ones, except that the units
// are taken at the occupancy (Text1(8) = GeneralNumberText(T(8) × (O / 100))
// when O < 100) and the rate is raised (Text1(26) = GeneralNumberText(T(26) +
// D) when D > 0). An input that does not read as a number is kept as typed,
// so that the stressed plan fails on it as the plan does. The sheet's own
// results are neither read nor written.
std::vector<StressCell> CalculateStressTable(const PlanSheet& sheet);

}  // namespace plan
