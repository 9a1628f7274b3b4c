#pragma once

#include <string>
#include <string_view>

namespace plan {

// The words of the window 「相続税の試算」 beyond the captions of the
// estimate (wording/estate_text): its parts' names, what a screen reader
// hears of its table and chart, and why it is grey.

inline constexpr std::string_view kEstateInputsHeading = "財産と相続人";
inline constexpr std::string_view kEstateValuesHeading = "評価額と建てない場合";
inline constexpr std::string_view kEstateTableName = "相続税の試算の表";
inline constexpr std::string_view kEstateTableDescription =
    "完成時と5年ごとの行に、時点を行見出し、項目を列見出しとして金額（万円）を示します。"
    "差額と納める相続税の差は、建てない場合の額から建てた場合の額を引いたもので、マイナスの金額"
    "は赤で、マイナス記号を付けて示し、その理由を説明に添えます。";
inline constexpr std::string_view kEstateChartName = "相続税の総額のグラフ";
inline constexpr std::string_view kEstateAmountAxis = "万円";
inline constexpr std::string_view kEstateYearAxis = "年目";

// Why the figures are grey: the plan has none to show yet, or an input of
// the estimate or an assumption of the projection it rests on was refused.
inline constexpr std::string_view kEstateNoPlanNote =
    "計画表の計算が完了すると、相続税の試算を表示します。";
// Why there is nothing to show yet, when the plan did calculate.
inline constexpr std::string_view kEstateInputsChangedNote =
    "計画表の入力が最後の計算の後に変わったため、相続税の試算を表示していません。計画表を計算"
    "すると表示します。";
inline constexpr std::string_view kEstateFailedNote =
    "計画表の最後の計算が完了しなかったため、相続税の試算を表示していません。計算が完了すると"
    "表示します。";
inline constexpr std::string_view kEstateRefusedNote =
    "入力または長期収支の前提を読み取れないため、灰色の数値は前回の試算のものです。";

// What the chart shows, for screen readers, in one sentence.
std::string EstateChartDescription(std::string_view last_year_caption);

}  // namespace plan
