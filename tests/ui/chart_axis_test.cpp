#include "ui/outputs/chart_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ui {
namespace {

// An axis counts in 1, 2 or 5 times a power of ten, covers its values and
// zero, and takes no more steps than asked; values it cannot scale give
// the axis from 0 to 1.
TEST(NiceAxis, CoversTheValuesInRoundSteps) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    double least, most;
    int steps;
    AxisScale axis;
  } cases[] = {
      {0, 10738.0, 8, {0, 12000, 2000}},     // the worked example's cumulative
      {-157.2, 392.4, 8, {-200, 400, 100}},  // a cash flow that turns negative
      {0, 5000, 5, {0, 5000, 1000}},         // a loan's balance
      {-0.1, 9.9, 10, {-2, 10, 2}},          // one step more than the range needs
      {120, 480, 4, {0, 600, 200}},          // zero stays on the axis
      {-30, -5, 3, {-30, 0, 10}},           {3, 3, 5, {0, 3, 1}}, {0, 0, 5, {0, 1, 0.2}},
      {9.5, -1, 10, {-2, 10, 2}},        // in either order
      {-100, 100, 1, {-100, 100, 100}},  // at least a step on each side
      {0, kInfinity, 5, {0, 1, 1}},      // not finite
      {-1e308, 1e308, 5, {0, 1, 1}},     // a range beyond a double
  };
  for (const auto& c : cases) {
    const AxisScale axis = NiceAxis(c.least, c.most, c.steps);
    EXPECT_DOUBLE_EQ(axis.low, c.axis.low) << c.least << " " << c.most;
    EXPECT_DOUBLE_EQ(axis.high, c.axis.high) << c.least << " " << c.most;
    EXPECT_DOUBLE_EQ(axis.step, c.axis.step) << c.least << " " << c.most;
  }
}

// The ticks run from low to high, zero exactly zero.
TEST(NiceAxis, TicksAreWholeSteps) {
  const AxisScale axis = NiceAxis(-0.3, 0.5, 8);
  ASSERT_EQ(axis.Steps(), 8);
  EXPECT_DOUBLE_EQ(axis.Tick(0), -0.3);
  EXPECT_EQ(axis.Tick(3), 0.0);
  EXPECT_FALSE(std::signbit(axis.Tick(3)));
  EXPECT_DOUBLE_EQ(axis.Tick(8), 0.5);
}

}  // namespace
}  // namespace ui
