#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/charts/chart_ground.h"

class QWidget;

namespace ui {

// What the chart of the plan over the years shows: a bar a year for the
// after-tax cash flow (the negative ones in a colour of their own, below
// the axis), the cumulative as a line on the same axis, the loan balance as
// a line on an axis of its own at the right, and the dead-cross year marked
// with its caption. Every text and colour is chosen by the window; the
// chart only draws, each text as plain text.
struct ProjectionChartData {
  QStringList years;  // the categories: "1" … "35"
  QList<double> after_tax_cash_flow;
  QList<double> cumulative;
  QList<double> loan_balance;
  int dead_cross_index = -1;  // the year's index in `years`, or none
  QString dead_cross_mark;    // 「デッドクロス 23年目」

  QString bars_name;           // 税引後CF
  QString negative_bars_name;  // 税引後CF（マイナス）
  QString cumulative_name;     // 累計
  QString balance_name;        // 借入残高
  QString amount_axis;         // 万円
  QString balance_axis;        // 借入残高（万円）
  QString year_axis;           // 年目
  // The scales of the amounts (left) and of the balance (right), in the
  // same number of steps with zero at the same one, so that the two zeros
  // lie on one line and the grid serves both.
  double amount_low = 0;
  double amount_high = 1;
  double balance_low = 0;
  double balance_high = 1;
  int axis_steps = 1;

  QColor positive_colour;
  QColor negative_colour;
  QColor cumulative_colour;
  QColor balance_colour;
  QColor mark_colour;
  ChartGround ground;
  QColor focus_colour;  // the ring drawn while the chart has the keyboard
};

// The chart, a widget made by the chart module. The module links Qt Charts,
// which the main window does not need: it is loaded when the first chart is
// made (ui/projection_chart_library), so the program starts without it.
class ProjectionChart {
 public:
  virtual ~ProjectionChart() = default;

  virtual QWidget* Widget() = 0;
  virtual void Show(const ProjectionChartData& data) = 0;
  // Whether the axes with their labels are drawn: not while there is
  // nothing to show, when their scale would mean nothing.
  virtual bool AxesShown() const = 0;
};

}  // namespace ui

// The module's one entry, found by name when it is loaded: a new chart, a
// child of parent (which owns and deletes it).
extern "C" ui::ProjectionChart* MakeProjectionChart(QWidget* parent);
inline constexpr char kMakeProjectionChartSymbol[] = "MakeProjectionChart";
