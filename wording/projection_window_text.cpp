/*
 * Fills the chart's two texts from templates; the dead-cross year arrives already worded, while
 * the number of years is turned into digits here.
 */
#include "projection_window_text.h"

#include "projection_text.h"
#include "text_template.h"

namespace plan {

std::string DeadCrossMark(std::string_view year_caption) {
  return FillTemplate("デッドクロス {1}", {year_caption});
}

std::string ProjectionChartDescription(int years, std::string_view dead_cross_caption) {
  return FillTemplate(
      "{1}年間の税引後CFを年ごとの棒（マイナスは赤で軸の下）、その累計を線、借入残高を右の目盛り"
      "の線で示します。デッドクロス：{2}。数値は表で読めます。",
      {ProjectionYearText(years), dead_cross_caption});
}

}  // namespace plan
