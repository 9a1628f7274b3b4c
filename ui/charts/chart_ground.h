#pragma once

#include <QColor>

namespace ui {

// What a chart's series stand on: the plot's colour (and the chart's
// around it), the colour of its axes, their labels and titles and of the
// legend's names, and that of its grid. Chosen by the window, as its
// series' colours are, for the look it is drawn in.
struct ChartGround {
  QColor plot = Qt::white;
  QColor text = Qt::black;
  QColor grid = Qt::lightGray;
};

}  // namespace ui
