#pragma once

namespace ui {

// The scale of a chart's axis: from low to high in steps a reader counts in
// (1, 2 or 5 times a power of ten), covering the values asked for and zero
// where the values lie on one side of it. Standard C++, for any chart the
// program draws.
// The most steps an axis of the program's charts takes, in the window as
// on paper: enough for a fine grid, few enough for each label to be read.
inline constexpr int kMostAxisSteps = 8;

struct AxisScale {
  double low = 0;
  double high = 1;
  double step = 1;

  // The number of steps from low to high.
  int Steps() const;
  // The value of the tick i steps above low.
  double Tick(int i) const;
};

// An axis for the values from least to most (in either order, equal, or
// not finite: an axis from 0 to 1) in at most most_steps steps.
AxisScale NiceAxis(double least, double most, int most_steps);

// Two axes beside one plot, one at each side, whose zeros lie on one line
// and whose ticks meet the same grid lines: a reader never takes the one
// line's crossing of the other's zero for its own. Each covers its values
// (as NiceAxis takes them) and zero, in round steps of its own, both in the
// same number of steps, at most most_steps, chosen so that the values fill
// as much of each axis as they can.
struct AlignedAxes {
  AxisScale left;
  AxisScale right;
};
AlignedAxes AlignAxes(double left_least, double left_most, double right_least, double right_most,
                      int most_steps);

}  // namespace ui
