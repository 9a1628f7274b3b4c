#pragma once

#include <QRectF>

#include "calc/plan_projection.h"

class QPainter;

namespace ui {

// The chart of the plan over the years in place, in the sheet's twips,
// drawn as vectors with its words as text a reader of the PDF can select
// and search: the after-tax cash flow of each year as a bar (a negative
// one in another colour, below the axis), the cumulative as a line on the
// same scale, the loan's balance as a dashed line on its own scale at the
// right, the year of the dead cross marked, and a legend. Stale: drawn in
// greys, as the window greys figures the inputs no longer give.
void PaintProjectionChart(QPainter& painter, const QRectF& place,
                          const plan::Projection& projection, bool stale);

}  // namespace ui
