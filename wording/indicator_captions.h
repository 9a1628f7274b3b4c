#pragma once

#include <string>
#include <string_view>

#include "calc/plan_indicators.h"
#include "calc/stress_table.h"

namespace plan {

// The words around the investment figures and the stress table.

inline constexpr std::string_view kIndicatorsTitle = "投資指標";
inline constexpr std::string_view kStressTableTitle = "金利上昇・空室時の年間実収入（4年目以降）";

// "表面利回り", "返済余裕率（DSCR）", "自己資金".
std::string_view IndicatorCaption(Indicator indicator);

// The unit written after the figure where its text carries none: "万円" for
// the own funds, empty for the others.
std::string_view IndicatorUnit(Indicator indicator);

// One sentence on what the figure is and how it is computed, for a tooltip.
std::string_view IndicatorExplanation(Indicator indicator);

// What a figure of "—" means.
inline constexpr std::string_view kNoValueExplanation =
    "「—」は、計算結果が数値として読み取れないか、0 で割る計算になるため、値がないことを示します。";

// What the stress table shows, for its tooltip.
inline constexpr std::string_view kStressTableExplanation =
    "世帯数に入居率を掛け、金利に上昇分を足して計画をもう一度計算したときの、"
    "4年目以降の年間実収入（万円）です。";

// The captions of the table's rows and columns: "入居率 90%", "金利 +1%".
std::string StressOccupancyCaption(int occupancy);
std::string StressRateRiseCaption(int rate_rise);

// The tooltip of a cell: what it shows, or, for a cell whose plan could not
// be calculated, why ("入居率 100%・金利 +1% の計画は計算できません。金利が 0 の
// ため、「月返済額①」を計算できません。").
std::string StressCellExplanation(const StressCell& cell);

// A figure too long for its box shows only its end after 「…」: its
// explanation, then the whole figure, for the tooltip and the screen reader.
std::string WithWholeFigure(std::string_view explanation, std::string_view whole_figure);

}  // namespace plan
