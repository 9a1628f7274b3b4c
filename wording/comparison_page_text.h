#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plan {

// The words of the printed comparison of plans beyond its rows
// (wording/comparison_text) and the words every printed page shares
// (wording/page_text).

// The file the comparison is saved as unless the user names another.
inline constexpr std::string_view kComparisonFileStem = "計画の比較";

// A cut plan name at the head of its column is noted by this caption with
// its whole text, as a cut figure is.
inline constexpr std::string_view kComparedPlanNameCaption = "計画の名前";

// Paper has no tooltip: a cell with the dash carries a numbered mark, and
// the page's foot says why, one note for each reason.
// "※2 「—」の理由: この計画はまだ計算されていません。…".
std::string DashReasonNote(int number, std::string_view reason);

// The chart page when no plan has a line to draw.
inline constexpr std::string_view kNoComparedProjection =
    "累計を描ける計画がありません。線は、計算が完了していて長期収支を計算できる計画ごとに描きます。"
    "理由は表の注記にあります。";
// Under the chart, the plans that have no line: "計画B、計画C".
std::string PlansWithoutLineNote(std::span<const std::string> titles);

}  // namespace plan
