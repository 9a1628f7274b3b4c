#pragma once

// Inside the chart module only: what its charts share.

#include <QChart>
#include <QChartView>
#include <QColor>

#include "ui/charts/chart_ground.h"

class QValueAxis;

namespace ui {

// A chart view made with its chart (a view made without one makes its own,
// and lets it go undeleted when another is set), drawn without animation,
// its legend below. It takes the keyboard on its way through the window (a
// reader reads its description there); a ring shows it has it.
class FocusRingChartView : public QChartView {
 public:
  explicit FocusRingChartView(QWidget* parent);

 protected:
  void SetFocusColour(const QColor& colour) { focus_colour_ = colour; }
  // The chart's ground, its axes' and its legend's colours; the axes are
  // the chart's by then.
  void SetGround(const ChartGround& ground);
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  QColor focus_colour_;
};

// An axis of the years that ticks at year 0 and every fifth year after, as
// the tables and the printed charts count the years, not wherever a split
// of the range falls (1, 10, 18, 27).
QValueAxis* NewYearAxis();

// An axis of amounts in whole 万円: the tables have the tenths.
QValueAxis* NewAmountAxis();

}  // namespace ui
