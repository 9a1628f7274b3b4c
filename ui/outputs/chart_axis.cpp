#include "ui/outputs/chart_axis.h"

#include <algorithm>
#include <cmath>

namespace ui {

int AxisScale::Steps() const { return static_cast<int>(std::lround((high - low) / step)); }

double AxisScale::Tick(int i) const {
  // From the tick's whole number of steps, so that 0 is exactly 0 and no
  // error piles up from tick to tick.
  return (std::round(low / step) + i) * step;
}

AxisScale NiceAxis(double least, double most, int most_steps) {
  if (!std::isfinite(least) || !std::isfinite(most)) return {};
  if (least > most) std::swap(least, most);
  least = std::min(least, 0.0);
  most = std::max(most, 0.0);
  if (most == least) most = least + 1;
  if (!std::isfinite(most - least)) return {};
  // Values on both sides of zero take a step on each side at the least.
  most_steps = std::max(most_steps, 2);
  const double rough = (most - least) / most_steps;
  double power = std::pow(10.0, std::floor(std::log10(rough)));
  // The least step of 1, 2 or 5 times a power of ten whose ticks, from the
  // one at or below least to the one at or above most, are few enough.
  double step = power;
  for (int i = 0;; ++i) {
    step = power * (i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 5);
    if (i % 3 == 2) power *= 10;
    if (std::ceil(most / step) - std::floor(least / step) <= most_steps) break;
  }
  return {std::floor(least / step) * step, std::ceil(most / step) * step, step};
}

}  // namespace ui
