#pragma once

#include "ui/charts/comparison_chart.h"
#include "ui/charts/estate_chart.h"
#include "ui/charts/projection_chart.h"

namespace ui::testing {

// Whether the charts of 「長期収支」 and 「相続税の試算」 are linked in, as the
// program loads their module from its folder; the reference keeps the
// linker from dropping them.
inline bool BothChartModulesLinked() {
  static ProjectionChart* (*volatile const projection)(QWidget*) = &MakeProjectionChart;
  static EstateChart* (*volatile const estate)(QWidget*) = &MakeEstateChart;
  return projection != nullptr && estate != nullptr;
}

// Whether the chart of 「計画の比較」 is linked in, as above.
inline bool ComparisonChartLinked() {
  static ComparisonChart* (*volatile const comparison)(QWidget*) = &MakeComparisonChart;
  return comparison != nullptr;
}

}  // namespace ui::testing
