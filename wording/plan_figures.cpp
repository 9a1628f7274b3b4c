/*
 * Writes a plan's figures as tab-separated text, indicators first and then the stress table, and
 * names a single stress cell from the same captions.
 */
#include "plan_figures.h"

#include "figure_text.h"
#include "indicator_captions.h"

namespace plan {

std::string FiguresAsTabSeparatedText(const PlanFigures& figures) {
  std::string text = "\n";
  text.append(kIndicatorsTitle);
  text.push_back('\n');
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    text.append(IndicatorCaption(kIndicators[i]));
    text.push_back('\t');
    text.append(ShownFigure(figures.indicator_texts[i]));
    if (const std::string_view unit = IndicatorUnit(kIndicators[i]); !unit.empty()) {
      text.push_back('\t');
      text.append(unit);
    }
    text.push_back('\n');
  }
  text.push_back('\n');
  text.append(kStressTableTitle);
  text.push_back('\n');
  for (const int rise : kStressRateRises) {
    text.push_back('\t');
    text.append(StressRateRiseCaption(rise));
  }
  for (const StressCell& cell : figures.stress_cells) {
    // Cells are expected row by row, starting with the first of kStressRateRises, which opens a
    // new occupancy. The line break here also ends the line before, the heading included, which is
    // why the last row is closed after the loop.
    if (cell.rate_rise == kStressRateRises.front()) {
      text.push_back('\n');
      text.append(StressOccupancyCaption(cell.occupancy));
    }
    text.push_back('\t');
    text.append(ShownFigure(cell.text));
  }
  text.push_back('\n');
  return text;
}

std::string StressCellName(const StressCell& cell) {
  return StressOccupancyCaption(cell.occupancy) + "・" + StressRateRiseCaption(cell.rate_rise);
}

}  // namespace plan
