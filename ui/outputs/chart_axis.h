#pragma once

namespace ui {

// The scale of a chart's axis: from low to high in steps a reader counts in
// (1, 2 or 5 times a power of ten), covering the values asked for and zero
// where the values lie on one side of it. Standard C++, for any chart the
// program draws.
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

}  // namespace ui
