// The chart module: the plan over the years drawn with Qt Charts. Built as
// a shared module of its own that only Qt's libraries are linked to.

#include "ui/charts/projection_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/charts/chart_focus.h"
#include "ui/charts/chart_text.h"

namespace ui {
namespace {

// Room above and below the figures, so that no bar touches the frame.

class Chart final : public FocusRingChartView, public ProjectionChart {
 public:
  explicit Chart(QWidget* parent) : FocusRingChartView(parent), chart_(chart()) {
    setObjectName("ProjectionChart");
    setMinimumSize(560, 320);

    // Two sets stacked in one series: a year's cash flow is in the first
    // when it is zero or more, in the second (drawn below the axis) when
    // it is negative, so the colour follows the sign.
    plus_ = new QBarSet(QString());
    minus_ = new QBarSet(QString());
    bars_ = new QStackedBarSeries;
    bars_->setObjectName("AfterTaxCashFlow");
    bars_->append(plus_);
    bars_->append(minus_);
    cumulative_ = new QLineSeries;
    cumulative_->setObjectName("Cumulative");
    balance_ = new QLineSeries;
    balance_->setObjectName("LoanBalance");
    chart_->addSeries(bars_);
    chart_->addSeries(cumulative_);
    chart_->addSeries(balance_);

    years_ = new QBarCategoryAxis;
    amounts_ = NewAmountAxis();
    balances_ = new QCategoryAxis;
    balances_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(years_, Qt::AlignBottom);
    chart_->addAxis(amounts_, Qt::AlignLeft);
    chart_->addAxis(balances_, Qt::AlignRight);
    for (QAbstractSeries* series : chart_->series()) series->attachAxis(years_);
    bars_->attachAxis(amounts_);
    cumulative_->attachAxis(amounts_);
    balance_->attachAxis(balances_);

    mark_line_ = new QGraphicsLineItem(chart_);
    mark_text_ = new QGraphicsSimpleTextItem(chart_);
    mark_line_->setZValue(10);
    mark_text_->setZValue(10);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceMark(); });
  }

  QWidget* Widget() override { return this; }
  bool AxesShown() const override { return years_->isVisible(); }

  void Show(const ProjectionChartData& data) override {
    data_ = data;
    SetFocusColour(data.focus_colour);
    SetGround(data.ground);
    // The names and titles as rich text that shows them as written; the
    // dead-cross caption is a plain text item of its own.
    plus_->setLabel(LiteralInChart(data.bars_name));
    minus_->setLabel(LiteralInChart(data.negative_bars_name));
    cumulative_->setName(LiteralInChart(data.cumulative_name));
    balance_->setName(LiteralInChart(data.balance_name));
    amounts_->setTitleText(LiteralInChart(data.amount_axis));
    balances_->setTitleText(LiteralInChart(data.balance_axis));
    years_->setTitleText(LiteralInChart(data.year_axis));

    QList<double> plus;
    QList<double> minus;
    for (const double value : data.after_tax_cash_flow) {
      plus.append(value >= 0 ? value : 0);
      minus.append(value < 0 ? value : 0);
    }
    plus_->remove(0, plus_->count());
    plus_->append(plus);
    minus_->remove(0, minus_->count());
    minus_->append(minus);
    cumulative_->replace(Points(data.cumulative));
    balance_->replace(Points(data.loan_balance));
    years_->clear();
    years_->append(data.years);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(years_), static_cast<QAbstractAxis*>(amounts_),
          static_cast<QAbstractAxis*>(balances_)})
      axis->setVisible(!data.years.isEmpty());

    amounts_->setRange(data.amount_low, data.amount_high);
    amounts_->setTickCount(data.axis_steps + 1);
    // The balance labelled from its zero up: a balance owed is never less
    // than nothing, its ticks below zero only keep the grid.
    for (const QString& label : balances_->categoriesLabels()) balances_->remove(label);
    balances_->setRange(data.balance_low, data.balance_high);
    balances_->setStartValue(data.balance_low);
    const double step = (data.balance_high - data.balance_low) / std::max(1, data.axis_steps);
    for (int i = 0; i <= data.axis_steps; ++i) {
      const double value = data.balance_low + i * step;
      if (value < -step / 2) continue;
      balances_->append(QString::number(std::round(value) + 0.0, 'f', 0), value);
    }

    plus_->setColor(data.positive_colour);
    plus_->setBorderColor(data.positive_colour);
    minus_->setColor(data.negative_colour);
    minus_->setBorderColor(data.negative_colour);
    cumulative_->setPen(QPen(data.cumulative_colour, 2.5));
    // The balance dashed, so that the two lines differ by more than colour.
    balance_->setPen(QPen(data.balance_colour, 2.5, Qt::DashLine));
    QPen mark(data.mark_colour, 1.5, Qt::DotLine);
    mark_line_->setPen(mark);
    mark_text_->setBrush(data.mark_colour);
    mark_text_->setText(data.dead_cross_mark);
    PlaceMark();
  }

 private:
  static QList<QPointF> Points(const QList<double>& values) {
    QList<QPointF> points;
    points.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
      if (std::isfinite(values[i])) points.append(QPointF(static_cast<double>(i), values[i]));
    }
    return points;
  }

  // A dotted vertical line through the dead-cross year, its caption at the
  // top of the plot.
  void PlaceMark() {
    const bool shown = data_.dead_cross_index >= 0 && data_.dead_cross_index < data_.years.size();
    mark_line_->setVisible(shown);
    mark_text_->setVisible(shown);
    if (!shown) return;
    const QRectF plot = chart_->plotArea();
    const double x =
        chart_->mapToPosition(QPointF(data_.dead_cross_index, amounts_->min()), bars_).x();
    mark_line_->setLine(x, plot.top(), x, plot.bottom());
    const QRectF text = mark_text_->boundingRect();
    const double left =
        std::clamp(x + 3, plot.left(), std::max(plot.left(), plot.right() - text.width()));
    mark_text_->setPos(left, plot.top() + 2);
  }

  QChart* chart_;
  QStackedBarSeries* bars_;
  QBarSet* plus_;
  QBarSet* minus_;
  QLineSeries* cumulative_;
  QLineSeries* balance_;
  QBarCategoryAxis* years_;
  QValueAxis* amounts_;
  QCategoryAxis* balances_;
  QGraphicsLineItem* mark_line_;
  QGraphicsSimpleTextItem* mark_text_;
  ProjectionChartData data_;
};

}  // namespace
}  // namespace ui

extern "C" __attribute__((visibility("default"))) ui::ProjectionChart* MakeProjectionChart(
    QWidget* parent) {
  return new ui::Chart(parent);
}
