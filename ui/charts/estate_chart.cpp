// The chart module's chart of the inheritance-tax estimate, drawn with Qt
// Charts.

#include "ui/charts/estate_chart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/charts/chart_focus.h"
#include "ui/charts/chart_text.h"

namespace ui {
namespace {

// Room above the highest figure, so that no line runs along the frame.
constexpr double kHeadroom = 0.1;

// Both series are made once and live as long as the chart; each Show replaces their points, names
// and pens, so nothing from an earlier estimate remains.
class Chart final : public FocusRingChartView, public EstateChart {
 public:
  explicit Chart(QWidget* parent) : FocusRingChartView(parent) {
    setObjectName("EstateChart");
    setMinimumSize(480, 260);
    QChart* chart = this->chart();
    with_ = new QLineSeries;
    with_->setObjectName("TaxWith");
    with_->setPointsVisible(true);
    without_ = new QLineSeries;
    without_->setObjectName("TaxWithout");
    chart->addSeries(with_);
    chart->addSeries(without_);
    // A tick at completion and every fifth year, the times of the table.
    years_ = NewYearAxis();
    amounts_ = NewAmountAxis();
    chart->addAxis(years_, Qt::AlignBottom);
    chart->addAxis(amounts_, Qt::AlignLeft);
    // Runs after both the series and the axes have been added, because attachAxis works only
    // between members of the same chart.
    for (QAbstractSeries* series : chart->series()) {
      series->attachAxis(years_);
      series->attachAxis(amounts_);
    }
  }

  QWidget* Widget() override { return this; }
  // One axis answers for both, as Show sets their visibility from the same condition.
  bool AxesShown() const override { return years_->isVisible(); }

  void Show(const EstateChartData& data) override {
    SetFocusColour(data.focus_colour);
    SetGround(data.ground);
    with_->setName(LiteralInChart(data.with_name));
    without_->setName(LiteralInChart(data.without_name));
    amounts_->setTitleText(LiteralInChart(data.amount_axis));
    years_->setTitleText(LiteralInChart(data.year_axis));

    QList<QPointF> points;
    // The level line counts towards the top of the scale too, so it stays in view when it lies
    // above every figure with the building.
    double highest = std::isfinite(data.tax_without) ? data.tax_without : 0;
    // Years and taxes are paired by position, and whatever the longer list has beyond the shorter
    // is ignored.
    for (qsizetype i = 0; i < std::min(data.years.size(), data.tax_with.size()); ++i) {
      if (!std::isfinite(data.tax_with[i])) continue;
      points.append(QPointF(data.years[i], data.tax_with[i]));
      highest = std::max(highest, data.tax_with[i]);
    }
    with_->replace(points);
    // The right end of the axis is the final year in the list, which therefore has to be the
    // greatest; the floor of 1 keeps the range from being empty when year 0 stands alone.
    const double last = data.years.isEmpty() ? 1 : std::max(1.0, data.years.back());
    QList<QPointF> level;
    // Two points are enough for a level line across the whole range. Otherwise the list stays
    // empty, and replacing with it clears the former line.
    if (std::isfinite(data.tax_without) && !data.years.isEmpty()) {
      level = {QPointF(0, data.tax_without), QPointF(last, data.tax_without)};
    }
    without_->replace(level);
    years_->setVisible(!data.years.isEmpty());
    amounts_->setVisible(!data.years.isEmpty());
    years_->setRange(0, last);
    // A highest tax of 1000 gives a top of 1100 before rounding to nice numbers; with no tax at
    // all the top is 1.
    amounts_->setRange(0, std::max(1.0, highest * (1 + kHeadroom)));
    amounts_->applyNiceNumbers();

    with_->setPen(QPen(data.with_colour, 2.5));
    // Dashed, so that the two lines differ by more than colour.
    without_->setPen(QPen(data.without_colour, 2.5, Qt::DashLine));
  }

 private:
  QLineSeries* with_;
  QLineSeries* without_;
  QValueAxis* years_;
  QValueAxis* amounts_;
};

}  // namespace
}  // namespace ui

extern "C" __attribute__((visibility("default"))) ui::EstateChart* MakeEstateChart(
    QWidget* parent) {
  return new ui::Chart(parent);
}
