#pragma once

#include "ui/charts/comparison_chart.h"
#include "ui/charts/estate_chart.h"
#include "ui/charts/projection_chart.h"

namespace ui {

// A new chart of the plan over the years, a child of parent; null when the
// chart module cannot be loaded (the window then says so and keeps its
// table). The module is loaded the first time, from beside the program as
// it is installed, unless the program was linked with it (the tests).
ProjectionChart* NewProjectionChart(QWidget* parent);

// The same for the chart of the inheritance-tax estimate.
EstateChart* NewEstateChart(QWidget* parent);

// The same for the chart of 「計画の比較」.
ComparisonChart* NewComparisonChart(QWidget* parent);

}  // namespace ui
