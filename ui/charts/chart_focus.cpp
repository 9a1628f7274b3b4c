/*
 * Builds the chart view that the module's charts derive from and the axes they plot on. A derived
 * chart adds its axes first, since SetGround colours just those the chart holds at that moment,
 * and passes the ring's colour separately. A focus change merely requests a repaint;
 * drawForeground then decides whether the ring appears.
 */
#include "ui/charts/chart_focus.h"

#include <QAbstractAxis>
#include <QLegend>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

namespace ui {

FocusRingChartView::FocusRingChartView(QWidget* parent) : QChartView(new QChart, parent) {
  setRenderHint(QPainter::Antialiasing);
  chart()->setAnimationOptions(QChart::NoAnimation);
  chart()->legend()->setAlignment(Qt::AlignBottom);
}

void FocusRingChartView::SetGround(const ChartGround& ground) {
  // The view's own ground too, which shows at the chart's rounded corners.
  setBackgroundBrush(ground.plot);
  QChart* chart = this->chart();
  chart->setBackgroundBrush(ground.plot);
  chart->setBackgroundPen(Qt::NoPen);
  chart->legend()->setLabelColor(ground.text);
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsColor(ground.text);
    axis->setTitleBrush(ground.text);
    axis->setLinePenColor(ground.text);
    axis->setGridLineColor(ground.grid);
  }
}

void FocusRingChartView::focusInEvent(QFocusEvent* event) {
  QChartView::focusInEvent(event);
  viewport()->update();
}

void FocusRingChartView::focusOutEvent(QFocusEvent* event) {
  QChartView::focusOutEvent(event);
  viewport()->update();
}

void FocusRingChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (!hasFocus()) return;
  painter->save();
  // The painter arrives in scene coordinates; without the reset the viewport's rectangle would be
  // moved or scaled with the scene.
  painter->resetTransform();
  painter->setPen(QPen(focus_colour_, 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
  painter->restore();
}

QValueAxis* NewYearAxis() {
  auto* years = new QValueAxis;
  years->setLabelFormat("%.0f");
  // Dynamic ticks fall on the anchor plus multiples of the interval, so a range of 1 to 27 is
  // labelled 5, 10, 15, 20, 25.
  years->setTickType(QValueAxis::TicksDynamic);
  years->setTickAnchor(0);
  years->setTickInterval(5);
  return years;
}

QValueAxis* NewAmountAxis() {
  auto* amounts = new QValueAxis;
  amounts->setLabelFormat("%.0f");
  return amounts;
}

}  // namespace ui
