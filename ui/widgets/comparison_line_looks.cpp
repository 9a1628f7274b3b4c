/*
 * Keeps one table of line looks, built on first use, and hands out references into it; a place
 * past the last entry wraps round to the first.
 */
#include "comparison_line_looks.h"

#include <array>

#include "wording/plan_comparison.h"

namespace ui {

const ComparisonLineLook& ComparisonLineLookAt(std::size_t place) {
  static const std::array<ComparisonLineLook, plan::kMostComparedPlans> looks{{
      {QColor(0, 114, 178), {}},
      {QColor(230, 159, 0), {6, 3}},
      {QColor(0, 158, 115), {1, 2}},
      {QColor(204, 121, 167), {6, 2, 1, 2}},
      {QColor(86, 180, 233), {10, 4}},
      {QColor(213, 94, 0), {6, 2, 1, 2, 1, 2}},
  }};
  return looks.at(place % looks.size());
}

}  // namespace ui
