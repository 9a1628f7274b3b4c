#pragma once

#include <string>
#include <string_view>

#include "calc/calculate_plan.h"
#include "calc/plan_sheet.h"

namespace plan {

// What the user is told first when the calculation stops.
inline constexpr std::string_view kFailureHeadline = "計算できませんでした";

// Why the calculation stopped, in the user's words: which field could not be
// read and what was typed there ("「建築費」に数値を入力してください。（入力：「abc」）"),
// or which result could not be computed and the cause
// ("返済期間が 0 のため、「月返済額①」を計算できません。"). The sheet gives the
// unreadable text as it stands after the failure.
std::string FailureReason(const PlanFailure& failure, const PlanSheet& sheet);

// Where it stopped: "手順 18、Lbl(15)「月返済額①」".
std::string FailureLocation(const PlanFailure& failure);

// The failure on one line, where it stopped and why, as plan-calc reports it:
// "計算できませんでした（手順 18、Lbl(15)「月返済額①」）：返済期間が 0 のため、…".
std::string FailureLine(const PlanFailure& failure, const PlanSheet& sheet);

// Why the window's calculation stopped when memory ran out: where is not
// known, so the whole plan may be left from before.
inline constexpr std::string_view kOutOfMemoryReason =
    "メモリが足りないため、計画表を最後まで計算できませんでした。";

}  // namespace plan
