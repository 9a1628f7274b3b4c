/*
 * Pairs the n-th chart colour with the n-th dash pattern for a compared plan's line, starting over
 * when place passes the last pattern.
 */
#include "comparison_line_looks.h"

#include <array>

#include "wording/comparison_text.h"

namespace ui {

ComparisonLineLook ComparisonLineLookAt(std::size_t place, const ChartColours& colours) {
  static const std::array<QList<qreal>, plan::kMostComparedPlans> dashes{{
      {},
      {6, 3},
      {1, 2},
      {6, 2, 1, 2},
      {10, 4},
      {6, 2, 1, 2, 1, 2},
  }};
  const std::size_t at = place % dashes.size();
  return {colours.plans.at(at), dashes.at(at)};
}

}  // namespace ui
