#pragma once

#include <QColor>
#include <array>

#include "ui/widgets/sheet_looks.h"
#include "wording/comparison_text.h"

class QPalette;

namespace ui {

// The colours the charts are drawn in, on the screen, on paper and in the
// workbook alike. Every line, bar and mark stands out from the plot at
// kOutlineContrast, and the series keep apart from each other for readers
// who do not tell red from green: Okabe and Ito's colours as they are on a
// dark plot, darker on a light one (where their orange and sky blue hardly
// show), each series with a dash pattern of its own besides.
struct ChartColours {
  QColor plot;  // the plot's ground, and the chart's around it
  QColor text;  // the axes, their labels and titles, the legend's names
  QColor grid;
  // 「長期収支」: the cash flow's bars, above and below zero, the
  // cumulative and the loan's balance, and the dead-cross mark.
  QColor positive_bars;
  QColor negative_bars;
  QColor cumulative;
  QColor balance;
  QColor mark;
  // 「相続税の試算」: the tax with the building and without.
  QColor tax_with;
  QColor tax_without;
  // 「計画の比較」: a plan's line, by its place.
  std::array<QColor, plan::kMostComparedPlans> plans;
};

// The charts in a look: the sheet's own and 「見やすい配色」 draw them on
// white, as paper has them; a high-contrast palette on its own base, in
// its own text, each colour that would not show there in that text.
ChartColours ChartColoursFor(SheetLook look, const QPalette& palette);

// The charts on paper and in the workbook: on white.
const ChartColours& PaperChartColours();

}  // namespace ui
