// The chart of 「計画の比較」 in the chart module: each plan's cumulative
// after-tax cash flow as a line.

#include "ui/charts/comparison_chart.h"

#include "ui/charts/chart_focus.h"
#include "ui/charts/chart_text.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Share of the span between lowest and highest left free beyond them: figures from -200 to 800 get
// a margin of 50.
constexpr double kHeadroom = 0.05;

// The view and the interface are one object, so when a parent deletes the widget, the
// ComparisonChart pointer dies with it.
class Chart final : public FocusRingChartView, public ComparisonChart {
 public:
  explicit Chart(QWidget* parent) : FocusRingChartView(parent), chart_(chart()) {
    setObjectName("ComparisonChart");
    setMinimumSize(480, 280);
    years_ = NewYearAxis();
    amounts_ = NewAmountAxis();
    // Each name beside a piece of its own line, dashes and all: with six
    // plans a square of colour alone does not tell the lines apart.
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart_->addAxis(years_, Qt::AlignBottom);
    chart_->addAxis(amounts_, Qt::AlignLeft);
  }

  QWidget* Widget() override { return this; }

  void Show(const ComparisonChartData& data) override {
    SetFocusColour(data.focus_colour);
    SetGround(data.ground);
    // This deletes the old series but leaves the axes, which the new series are attached to below.
    chart_->removeAllSeries();
    // Both extremes start at 0, so the zero line stays in range even when every figure lies on one
    // side of it.
    double lowest = 0;
    double highest = 0;
    for (const ComparisonChartData::Line& line : data.lines) {
      auto* series = new QLineSeries;
      series->setName(LiteralInChart(line.name));
      QList<QPointF> points;
      for (qsizetype i = 0; i < line.values.size(); ++i) {
        const double value = line.values[i];
        // A skipped figure does not shift the later years: 10, NaN, 30 gives points at years 1 and
        // 3, joined directly.
        if (!std::isfinite(value)) continue;
        points.append(QPointF(static_cast<double>(i + 1), value));
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
      }
      series->replace(points);
      QPen pen(line.colour, 2.5);
      if (!line.dashes.isEmpty()) pen.setDashPattern(line.dashes);
      series->setPen(pen);
      // The chart takes ownership here, and a series must belong to the chart before an axis can
      // be attached to it.
      chart_->addSeries(series);
      series->attachAxis(years_);
      series->attachAxis(amounts_);
    }
    years_->setTitleText(LiteralInChart(data.year_axis));
    amounts_->setTitleText(LiteralInChart(data.amount_axis));
    const bool drawn = !data.lines.isEmpty();
    chart_->setTitle(drawn ? QString() : LiteralInChart(data.empty_note));
    years_->setLabelsVisible(drawn);
    amounts_->setLabelsVisible(drawn);
    // The upper end is at least 2, since 0 or 1 years would leave the axis without a width.
    years_->setRange(1, std::max(2, data.years));
    // The floor of 1 keeps the range from collapsing when all figures are 0.
    const double margin = std::max(1.0, (highest - lowest) * kHeadroom);
    amounts_->setRange(lowest < 0 ? lowest - margin : 0, highest + margin);
    amounts_->applyNiceNumbers();
  }

 private:
  QChart* chart_;
  QValueAxis* years_;
  QValueAxis* amounts_;
};

}  // namespace
}  // namespace ui

// C linkage keeps the exported name equal to kMakeComparisonChartSymbol, by which it is looked up.
extern "C" __attribute__((visibility("default"))) ui::ComparisonChart* MakeComparisonChart(
    QWidget* parent) {
  return new ui::Chart(parent);
}
