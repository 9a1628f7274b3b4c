#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "ui/charts/chart_ground.h"

class QWidget;

namespace ui {

// What the chart of the inheritance-tax estimate shows: the total tax with
// the building at each time of the table as a line, against the tax
// without building as a dashed level line, so that where the line rises
// above it is plain. Every text and colour is chosen by the window; the
// chart only draws, each text as plain text.
struct EstateChartData {
  QList<double> years;  // 0 (completion), 5, 10, …
  QList<double> tax_with;
  double tax_without = 0;

  QString with_name;     // 相続税の総額（建てた場合）
  QString without_name;  // 相続税の総額（建てない場合）
  QString amount_axis;   // 万円
  QString year_axis;     // 年目

  QColor with_colour;
  QColor without_colour;
  ChartGround ground;
  QColor focus_colour;  // the ring drawn while the chart has the keyboard
};

// The chart, a widget made by the chart module (see ui/projection_chart.h).
class EstateChart {
 public:
  virtual ~EstateChart() = default;

  virtual QWidget* Widget() = 0;
  virtual void Show(const EstateChartData& data) = 0;
  // Whether the axes with their labels are drawn: not while there is
  // nothing to show, when their scale would mean nothing.
  virtual bool AxesShown() const = 0;
};

}  // namespace ui

// The module's entry for this chart: a new one, a child of parent (which
// owns and deletes it).
extern "C" ui::EstateChart* MakeEstateChart(QWidget* parent);
inline constexpr char kMakeEstateChartSymbol[] = "MakeEstateChart";
