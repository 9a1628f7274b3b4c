#include "ui/widgets/chart_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ui {
namespace {

// The values an axis covers: from least to most with zero, never empty;
// none for values it cannot scale.
struct Covered {
  double least = 0;
  double most = 1;
};

bool Cover(double least, double most, Covered& covered) {
  if (!std::isfinite(least) || !std::isfinite(most)) return false;
  if (least > most) std::swap(least, most);
  least = std::min(least, 0.0);
  most = std::max(most, 0.0);
  if (most == least) most = least + 1;
  if (!std::isfinite(most - least)) return false;
  covered = {least, most};
  return true;
}

// The steps an axis of these values may take: 1, 2 or 5 times a power of
// ten, from the finest most_steps could show on through three decades.
std::array<double, 9> StepsFor(const Covered& covered, int most_steps) {
  double power =
      std::pow(10.0, std::floor(std::log10((covered.most - covered.least) / most_steps)));
  std::array<double, 9> steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i] = power * (i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 5);
    if (i % 3 == 2) power *= 10;
  }
  return steps;
}

}  // namespace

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

AlignedAxes AlignAxes(double left_least, double left_most, double right_least, double right_most,
                      int most_steps) {
  Covered left;
  Covered right;
  if (!Cover(left_least, left_most, left))
    return {{}, NiceAxis(right_least, right_most, most_steps)};
  if (!Cover(right_least, right_most, right))
    return {NiceAxis(left_least, left_most, most_steps), {}};
  most_steps = std::max(most_steps, 2);
  AlignedAxes best = {NiceAxis(left.least, left.most, most_steps),
                      NiceAxis(right.least, right.most, most_steps)};
  double best_fill = -1;
  for (const double left_step : StepsFor(left, most_steps)) {
    for (const double right_step : StepsFor(right, most_steps)) {
      // Zero at the same tick of both: as many steps below it as either
      // needs, and as many above.
      const double below =
          std::max(std::ceil(-left.least / left_step), std::ceil(-right.least / right_step));
      const double above =
          std::max(std::ceil(left.most / left_step), std::ceil(right.most / right_step));
      const double steps = below + above;
      if (steps > most_steps) continue;
      const double fill = std::min((left.most - left.least) / (steps * left_step),
                                   (right.most - right.least) / (steps * right_step));
      if (fill <= best_fill) continue;
      best_fill = fill;
      // From whole steps, so that zero is exactly zero.
      best = {{-below * left_step + 0.0, above * left_step, left_step},
              {-below * right_step + 0.0, above * right_step, right_step}};
    }
  }
  return best;
}

}  // namespace ui
