#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "plan_sheet.h"

namespace plan {

// The figures an owner or a bank judges a completed plan by, computed from
// its result texts as later steps read them.
enum class Indicator {
  GrossYield,           // annual income / total building cost
  NetYieldYears1to3,    // year-1 income less taxes and fee / total building cost
  NetYieldFromYear4,    // the same from year 5's row, the building tax unhalved
  RepaymentRatio,       // annual repayment / annual income
  DebtServiceCoverage,  // year-5 income less taxes and fee / annual repayment
  BreakEvenOccupancy,   // repayment and taxes / (income less fee)
  OwnFunds,             // total building cost less the loan
};

// The order in which they are shown and printed.
inline constexpr auto kIndicators = std::to_array<Indicator>({
    Indicator::GrossYield,
    Indicator::NetYieldYears1to3,
    Indicator::NetYieldFromYear4,
    Indicator::RepaymentRatio,
    Indicator::DebtServiceCoverage,
    Indicator::BreakEvenOccupancy,
    Indicator::OwnFunds,
});

// The indicator's name as plan-calc prints it: "GrossYield".
std::string_view IndicatorKey(Indicator indicator);

// The indicator of a plan whose calculation completed: a percentage with two
// decimals and "%" ("12.41%"), the coverage ratio with two decimals ("2.68"),
// the own funds as a general text ("800"); nothing where the figure has no
// value (a result that does not read, a division by zero, a value beyond the
// range of a double), which the wording shows as such. The two decimals are
// rounded half to even on the double's exact value; a value that rounds to
// zero has no minus sign.
std::optional<std::string> IndicatorText(const PlanSheet& completed, Indicator indicator);

}  // namespace plan
