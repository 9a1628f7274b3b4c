#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "calc/inheritance_tax.h"
#include "calc/plan_projection.h"
#include "ui/widgets/comparison_line_looks.h"

class QPainter;

namespace ui {

// The chart of the plan over the years in place, in the sheet's twips,
// drawn as vectors with its words as text a reader of the PDF can select
// and search: the after-tax cash flow of each year as a bar (a negative
// one in another colour, below the axis), the cumulative as a line on the
// same scale, the loan's balance as a dashed line on its own scale at the
// right (its zero on the amounts' zero line, its ticks on their grid), the
// year of the dead cross marked, and a legend. Stale: drawn in
// greys, as the window greys figures the inputs no longer give.
void PaintProjectionChart(QPainter& painter, const QRectF& place,
                          const plan::Projection& projection, bool stale);

// The chart of the inheritance-tax estimate in place, in the sheet's
// twips, as the window draws it: the total tax with the building at each
// year of the table as a line, the tax without it as a dashed level line,
// the years across at their distances, and a legend. Stale: in greys.
void PaintEstateChart(QPainter& painter, const QRectF& place,
                      const plan::InheritanceEstimate& estimate, bool stale);

// A plan's line in the comparison's chart: its name for the legend, its
// cumulative after-tax cash flow year by year, and how it is drawn.
struct ComparisonChartLine {
  QString title;
  std::vector<double> values;
  ComparisonLineLook look;
};

// The comparison's chart in place, in the sheet's twips, drawn as vectors
// with its words as text: each plan's cumulative after-tax cash flow as a
// line in its colour and dash pattern on one scale of 万円 over the years,
// the zero line, and a legend of the plans' names. Nothing for no lines.
void PaintComparisonChart(QPainter& painter, const QRectF& place,
                          const std::vector<ComparisonChartLine>& lines);

}  // namespace ui
