#pragma once

#include <vector>

#include "plan_sheet.h"

namespace plan {

// Figures that calculate but that few people mean: a rate typed as a
// fraction (0.025 for 2.5 %, an Excel habit), a period in months (360), a
// management fee rate above what any manager charges, a building without
// units. The plan is calculated as typed; the window only asks.
enum class Unlikely { kTooSmall, kTooLarge, kZero };

struct UnlikelyInput {
  int field;  // Text1(field)
  Unlikely why;

  friend bool operator==(const UnlikelyInput&, const UnlikelyInput&) = default;
};

// The lowest and highest annual interest rates and the longest period that
// lenders offer, and the highest management fee rate seen.
inline constexpr double kLowestLikelyRate = 0.1;       // percent a year
inline constexpr double kHighestLikelyRate = 20.0;     // percent a year
inline constexpr double kLongestLikelyPeriod = 50.0;   // years
inline constexpr double kHighestLikelyFeeRate = 30.0;  // percent of the rent

// The inputs of a sheet whose calculation completed that look unintended,
// in the order of the fields. An input that does not read is left out: the
// calculation has said so.
std::vector<UnlikelyInput> UnlikelyInputs(const PlanSheet& sheet);

}  // namespace plan
