#pragma once

#include <string>
#include <string_view>

namespace plan {

// The words of the window 「長期収支」 beyond the captions of the projection
// (wording/projection_text): its parts' names, what a screen reader hears
// of its table and chart, and why it is grey.

inline constexpr std::string_view kProjectionAssumptionsHeading = "前提";
inline constexpr std::string_view kProjectionSummaryHeading = "要約";
inline constexpr std::string_view kProjectionTableName = "長期収支の表";
inline constexpr std::string_view kProjectionTableDescription =
    "1年ごとの行に、年目を行見出し、項目を列見出しとして金額（万円）を示します。"
    "マイナスの金額は赤で、マイナス記号を付けて示します。";
inline constexpr std::string_view kProjectionChartName = "長期収支のグラフ";
inline constexpr std::string_view kProjectionNegativeBars = "税引後CF（マイナス）";
inline constexpr std::string_view kProjectionAmountAxis = "万円";
inline constexpr std::string_view kProjectionBalanceAxis = "借入残高（万円）";
inline constexpr std::string_view kProjectionYearAxis = "年目";

// What the figures leave out, said in one line when they cost nothing in
// them: no major repairs, or the tax at a flat 0 %.
inline constexpr std::string_view kProjectionLeavesOutNote = "大規模修繕・所得税を含まない試算です";

// Why the figures are grey: the plan has none to show yet, its last
// calculation did not complete or its inputs changed, or an assumption was
// refused.
inline constexpr std::string_view kProjectionNoPlanNote =
    "計画表の計算が完了すると、長期収支を表示します。";
// Why there is nothing to show yet, when the plan did calculate.
inline constexpr std::string_view kProjectionInputsChangedNote =
    "計画表の入力が最後の計算の後に変わったため、長期収支を表示していません。計画表を計算すると"
    "表示します。";
inline constexpr std::string_view kProjectionFailedNote =
    "計画表の最後の計算が完了しなかったため、長期収支を表示していません。計算が完了すると表示"
    "します。";
inline constexpr std::string_view kProjectionRefusedNote =
    "前提を読み取れないため、灰色の数値は前回の試算のものです。";
inline constexpr std::string_view kProjectionChartUnavailable =
    "グラフの部品（Qt Charts）を読み込めないため、グラフは表示できません。表は使えます。";

// The mark of the dead-cross year on the chart: 「デッドクロス 23年目」.
std::string DeadCrossMark(std::string_view year_caption);

// What the chart shows, for screen readers: the years, the series and the
// dead-cross year, in one or two sentences.
std::string ProjectionChartDescription(int years, std::string_view dead_cross_caption);

}  // namespace plan
