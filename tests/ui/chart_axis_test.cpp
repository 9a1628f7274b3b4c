#include "ui/widgets/chart_axis.h"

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

// Two axes side by side: zero on one line, the same grid, each covering its
// values and filling as much of its height as round steps allow.
TEST(AlignAxes, PutBothZerosOnOneLine) {
  const struct {
    double left_least, left_most, right_least, right_most;
    AxisScale left, right;
  } cases[] = {
      // The worked example: no negative figure, the loan from 5000 down.
      {0, 10738.0, 0, 4886.6, {0, 12000, 2000}, {0, 6000, 1000}},
      // A cash flow turning negative beside a balance that never does:
      // the left reaches no further down than its least value needs.
      {-660, 12174, 0, 5000, {-2000, 14000, 2000}, {-1000, 7000, 1000}},
      {-157.2, 392.4, 0, 5000, {-200, 500, 100}, {-2000, 5000, 1000}},
      // The right entirely below zero, the left above it: half of each.
      {0, 100, -50, 0, {-100, 100, 100}, {-50, 50, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left_least << " " << c.left_most << " | " << c.right_least
                                    << " " << c.right_most);
    const AlignedAxes axes = AlignAxes(c.left_least, c.left_most, c.right_least, c.right_most, 8);
    EXPECT_EQ(axes.left.Steps(), axes.right.Steps());
    EXPECT_LE(axes.left.Steps(), 8);
    EXPECT_DOUBLE_EQ(axes.left.low / axes.left.step, axes.right.low / axes.right.step);
    EXPECT_LE(axes.left.low, c.left_least);
    EXPECT_GE(axes.left.high, c.left_most);
    EXPECT_LE(axes.right.low, c.right_least);
    EXPECT_GE(axes.right.high, c.right_most);
    EXPECT_DOUBLE_EQ(axes.left.low, c.left.low);
    EXPECT_DOUBLE_EQ(axes.left.high, c.left.high);
    EXPECT_DOUBLE_EQ(axes.left.step, c.left.step);
    EXPECT_DOUBLE_EQ(axes.right.low, c.right.low);
    EXPECT_DOUBLE_EQ(axes.right.high, c.right.high);
    EXPECT_DOUBLE_EQ(axes.right.step, c.right.step);
  }
}

}  // namespace
}  // namespace ui
