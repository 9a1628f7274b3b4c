/*
 * Writes the indicators and the stress table of a completed plan as tab-separated lines, passing
 * absent figures through ShownFigure, and names single stress cells from the same occupancy and
 * rate captions.
 */
#include "plan_figures.h"

#include "figure_text.h"
#include "indicator_captions.h"
#include "plan_text.h"

namespace plan {

std::string FiguresAsTabSeparatedText(const PlanFigures& figures) {
  std::string text = "\n";
  AppendRow(text, {kIndicatorsTitle});
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    const std::string figure = ShownFigure(figures.indicator_texts[i]);
    if (const std::string_view unit = IndicatorUnit(kIndicators[i]); !unit.empty()) {
      AppendRow(text, {IndicatorCaption(kIndicators[i]), figure, unit});
    } else {
      AppendRow(text, {IndicatorCaption(kIndicators[i]), figure});
    }
  }
  text.push_back('\n');
  AppendRow(text, {kStressTableTitle});
  for (const int rise : kStressRateRises) {
    text.push_back('\t');
    AppendCell(text, StressRateRiseCaption(rise));
  }
  for (const StressCell& cell : figures.stress_cells) {
    // The first rise marks a new line, so the cells must come occupancy by occupancy, each with
    // its rises in the order of kStressRateRises; otherwise figures land under the wrong heading.
    if (cell.rate_rise == kStressRateRises.front()) {
      text.push_back('\n');
      AppendCell(text, StressOccupancyCaption(cell.occupancy));
    }
    text.push_back('\t');
    AppendCell(text, ShownFigure(cell.text));
  }
  text.push_back('\n');
  return text;
}

std::string StressCellName(const StressCell& cell) {
  return StressOccupancyCaption(cell.occupancy) + "・" + StressRateRiseCaption(cell.rate_rise);
}

}  // namespace plan
