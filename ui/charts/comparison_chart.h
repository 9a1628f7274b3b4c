#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "ui/charts/chart_ground.h"

class QWidget;

namespace ui {

// What the chart of 「計画の比較」 shows: each plan's cumulative after-tax
// cash flow over the years, a line each, told apart by colour and by its
// dash pattern, with a legend of the plans' titles. Every text, colour and
// pattern is chosen by the window; the chart only draws, each text as
// plain text (a title as typed, never as markup).
struct ComparisonChartData {
  struct Line {
    QString name;          // the plan's title
    QList<double> values;  // year 1, 2, …
    QColor colour;
    QList<qreal> dashes;  // the pen's dash pattern; empty for a solid line
  };
  QList<Line> lines;
  int years = 0;        // the longest line's years
  QString amount_axis;  // 万円
  QString year_axis;    // 年目
  // Why the chart has no line, said over it (its axes then unlabelled, no
  // scale standing for figures it has not).
  QString empty_note;
  ChartGround ground;
  QColor focus_colour;  // the ring drawn while the chart has the keyboard
};

// The chart, a widget made by the chart module (see ui/projection_chart.h).
class ComparisonChart {
 public:
  virtual ~ComparisonChart() = default;

  virtual QWidget* Widget() = 0;
  virtual void Show(const ComparisonChartData& data) = 0;
};

}  // namespace ui

// The module's entry for it, found by name: a new chart, a child of parent.
extern "C" ui::ComparisonChart* MakeComparisonChart(QWidget* parent);
inline constexpr char kMakeComparisonChartSymbol[] = "MakeComparisonChart";
