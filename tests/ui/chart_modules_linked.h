#pragma once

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

}  // namespace ui::testing
