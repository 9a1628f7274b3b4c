#pragma once

#include <string>
#include <string_view>

#include "calc/plan_figures.h"
#include "calc/stress_table.h"

namespace plan {

// The words of the figures of a completed plan (calc/plan_figures.h).

// The block 「投資指標」 of the copied plan, tab-separated like the plan and
// starting with the blank line that parts it from the plan: a caption, the
// figure and its unit a line, then the stress table under its title, the
// rises of the rate across and the occupancies down. Every cell is written
// by AppendCell (plan_text.h), as the sheet's are.
std::string FiguresAsTabSeparatedText(const PlanFigures& figures);

// A stress cell's name for screen readers: "入居率 90%・金利 +1%".
std::string StressCellName(const StressCell& cell);

// Why there are no figures yet: the plan was never completed.
inline constexpr std::string_view kIndicatorsNoPlanNote =
    "計画表の計算が完了すると、投資指標を表示します。";

// Why the figures shown are grey.
inline constexpr std::string_view kFiguresGreyedNote =
    "計画表が計算されていないか、最後の計算が完了していないため、灰色の数値は前回の計算のものです"
    "。";

// Why the figures shown beside the plan are grey, by what made the plan's
// results not those of its inputs.
inline constexpr std::string_view kInputsChangedGreyedNote =
    "計画表の入力が最後の計算の後に変わったため、灰色の数値は前回の計算のものです。";
inline constexpr std::string_view kCalculationFailedGreyedNote =
    "計画表の最後の計算が完了しなかったため、灰色の数値は前回の計算のものです。";

}  // namespace plan
