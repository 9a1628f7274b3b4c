#pragma once

#include <QColor>
#include <QList>
#include <cstddef>

#include "ui/widgets/chart_colours.h"

namespace ui {

// How the line of the n-th plan of a comparison is drawn, on the screen, on
// the page and in the workbook alike: the charts' colours for the plans
// (ui/chart_colours), each with a dash pattern of its own as well, so that
// the lines stay apart in grey too.
struct ComparisonLineLook {
  QColor colour;
  QList<qreal> dashes;  // the pen's dash pattern, in line widths; empty for a solid line
};

// The look of the plan at place (0 for the first), in the colours of a
// look or those of paper; there is one for each plan a comparison holds
// at most.
ComparisonLineLook ComparisonLineLookAt(std::size_t place,
                                        const ChartColours& colours = PaperChartColours());

}  // namespace ui
