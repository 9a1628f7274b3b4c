#include "ui/page_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "calc/number_text.h"
#include "ui/chart_axis.h"
#include "ui/page_body.h"
#include "ui/text_conversion.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

constexpr FontStyle kChartFont = {FontFamily::PGothic, 8, false};
// Room around the plot: the amounts' labels at the left, the balance's at
// the right, the legend and the axes' titles above, the years below.
constexpr qreal kSideRoom = 1350;
constexpr qreal kLegendHeight = 300;
constexpr qreal kTitleRoom = 330;
constexpr qreal kBottomRoom = 600;
constexpr qreal kTickLength = 60;
constexpr qreal kLabelGap = 60;
constexpr qreal kLineWidth = 30;
constexpr int kMostSteps = 8;
// Up to this many years each is labelled; more, every fifth.
constexpr int kEveryYearLabelled = 20;

const QColor kPositiveBar(70, 130, 180);
const QColor kNegativeBar(214, 96, 77);
const QColor kCumulativeLine(230, 145, 0);
const QColor kLoanLine(0, 120, 60);
const QColor kGrid(215, 215, 215);

// What the chart draws in: its colours, or their greys for a stale plan.
struct Ink {
  bool stale;
  QColor operator()(const QColor& colour) const {
    if (!stale) return colour;
    const int grey = qGray(colour.rgb());
    return {grey, grey, grey};
  }
  QColor Text() const { return stale ? kStaleText : QColor(Qt::black); }
};

// From a value to the height on the page, along an axis beside the plot.
struct Scale {
  AxisScale axis;
  QRectF plot;
  qreal Y(double value) const {
    return plot.bottom() - (value - axis.low) / (axis.high - axis.low) * plot.height();
  }
};

QString NumberLabel(double value) { return ToQString(plan::GeneralNumberText(value)); }

void Label(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text) {
  painter.drawText(box, alignment | Qt::TextDontClip, text);
}

// The values of a column, those that are finite.
template <typename Each>
void ForEachFinite(const plan::Projection& projection, plan::ProjectionColumn column,
                   const Each& each) {
  for (std::size_t i = 0; i < projection.years.size(); ++i) {
    const double value = projection.years[i][column];
    if (std::isfinite(value)) each(static_cast<int>(i), value);
  }
}

std::pair<double, double> Extent(const plan::Projection& projection,
                                 std::initializer_list<plan::ProjectionColumn> columns) {
  double least = 0;
  double most = 0;
  for (const plan::ProjectionColumn column : columns) {
    ForEachFinite(projection, column, [&](int, double value) {
      least = std::min(least, value);
      most = std::max(most, value);
    });
  }
  return {least, most};
}

// A column as a line through the middle of each year's slot, broken where
// a year has no value.
void PaintLine(QPainter& painter, const plan::Projection& projection, plan::ProjectionColumn column,
               const Scale& scale, qreal slot, const QPen& pen) {
  QPainterPath path;
  int previous = -2;
  ForEachFinite(projection, column, [&](int i, double value) {
    const QPointF point(scale.plot.left() + (i + 0.5) * slot, scale.Y(value));
    if (i == previous + 1) {
      path.lineTo(point);
    } else {
      path.moveTo(point);
    }
    previous = i;
  });
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

// The legend across the top: a sample of each series and its name.
void PaintLegend(QPainter& painter, const QRectF& row, const Ink& ink) {
  const qreal sample = 360;
  const qreal gap = 120;
  const QFontMetricsF metrics(painter.font());
  qreal left = row.left() + kSideRoom;
  const qreal middle = row.center().y();
  const auto entry = [&](std::string_view name, const auto& draw_sample) {
    draw_sample(QRectF(left, row.top() + row.height() / 4, sample, row.height() / 2));
    left += sample + gap / 2;
    const QString text = ToQString(name);
    painter.setPen(ink.Text());
    Label(painter, QRectF(left, row.top(), metrics.horizontalAdvance(text), row.height()),
          Qt::AlignLeft | Qt::AlignVCenter, text);
    left += metrics.horizontalAdvance(text) + 2 * gap;
  };
  const auto bar = [&](const QColor& colour) {
    return [&painter, colour, &ink](const QRectF& box) {
      painter.fillRect(box.adjusted(box.width() / 4, 0, -box.width() / 4, 0), ink(colour));
    };
  };
  const auto line = [&](const QColor& colour, Qt::PenStyle style) {
    return [&painter, colour, style, &ink, middle](const QRectF& box) {
      painter.setPen(QPen(ink(colour), kLineWidth, style, Qt::FlatCap));
      painter.drawLine(QPointF(box.left(), middle), QPointF(box.right(), middle));
    };
  };
  entry(plan::ProjectionColumnCaption(plan::ProjectionColumn::AfterTaxCashFlow), bar(kPositiveBar));
  entry(plan::kProjectionNegativeBars, bar(kNegativeBar));
  entry(plan::ProjectionColumnCaption(plan::ProjectionColumn::Cumulative),
        line(kCumulativeLine, Qt::SolidLine));
  entry(plan::ProjectionColumnCaption(plan::ProjectionColumn::LoanBalance),
        line(kLoanLine, Qt::DashLine));
}

}  // namespace

void PaintProjectionChart(QPainter& painter, const QRectF& place,
                          const plan::Projection& projection, bool stale) {
  const Ink ink{stale};
  const int years = static_cast<int>(projection.years.size());
  if (years == 0) return;
  painter.setFont(PageFont(kChartFont));
  const QFontMetricsF metrics(painter.font());
  const QRectF plot =
      place.adjusted(kSideRoom, kLegendHeight + kTitleRoom, -kSideRoom, -kBottomRoom);
  const auto [least, most] = Extent(
      projection, {plan::ProjectionColumn::AfterTaxCashFlow, plan::ProjectionColumn::Cumulative});
  const Scale amounts{NiceAxis(least, most, kMostSteps), plot};
  const auto [no_debt, most_debt] = Extent(projection, {plan::ProjectionColumn::LoanBalance});
  const Scale balance{NiceAxis(no_debt, most_debt, kMostSteps), plot};
  const qreal slot = plot.width() / years;

  PaintLegend(painter, QRectF(place.left(), place.top(), place.width(), kLegendHeight), ink);
  painter.setPen(ink.Text());
  const qreal titles_top = place.top() + kLegendHeight;
  Label(painter, QRectF(place.left(), titles_top, plot.left() - place.left(), kTitleRoom),
        Qt::AlignLeft | Qt::AlignVCenter, ToQString(plan::kProjectionAmountAxis));
  Label(painter, QRectF(plot.right(), titles_top, place.right() - plot.right(), kTitleRoom),
        Qt::AlignRight | Qt::AlignVCenter, ToQString(plan::kProjectionBalanceAxis));

  // The amounts' grid and labels at the left, the balance's ticks and
  // labels at the right.
  for (int i = 0; i <= amounts.axis.Steps(); ++i) {
    const double value = amounts.axis.Tick(i);
    const qreal y = amounts.Y(value);
    painter.setPen(QPen(ink(kGrid), kPenTwips));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(ink.Text());
    Label(painter,
          QRectF(place.left(), y - kFieldHeight / 2.0,
                 plot.left() - place.left() - kTickLength - kLabelGap, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter, NumberLabel(value));
    painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
  }
  for (int i = 0; i <= balance.axis.Steps(); ++i) {
    const double value = balance.axis.Tick(i);
    const qreal y = balance.Y(value);
    painter.setPen(ink.Text());
    painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + kTickLength, y));
    Label(painter,
          QRectF(plot.right() + kTickLength + kLabelGap, y - kFieldHeight / 2.0,
                 place.right() - plot.right(), kFieldHeight),
          Qt::AlignLeft | Qt::AlignVCenter, NumberLabel(value));
  }

  // The bars from the zero line, each year in its slot.
  const qreal zero = amounts.Y(0);
  ForEachFinite(projection, plan::ProjectionColumn::AfterTaxCashFlow, [&](int i, double value) {
    const qreal left = plot.left() + (i + 0.2) * slot;
    const qreal top = amounts.Y(value);
    painter.fillRect(
        QRectF(QPointF(left, std::min(top, zero)), QPointF(left + 0.6 * slot, std::max(top, zero))),
        ink(value < 0 ? kNegativeBar : kPositiveBar));
  });

  // The years across, below the plot.
  painter.setPen(ink.Text());
  for (int year = 1; year <= years; ++year) {
    if (years > kEveryYearLabelled && year != 1 && year % 5 != 0) continue;
    const qreal x = plot.left() + (year - 0.5) * slot;
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
    Label(painter, QRectF(x - slot, plot.bottom() + kTickLength, 2 * slot, kFieldHeight),
          Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
  }
  Label(painter, QRectF(plot.left(), plot.bottom(), plot.width(), kBottomRoom),
        Qt::AlignHCenter | Qt::AlignBottom, ToQString(plan::kProjectionYearAxis));

  PaintLine(painter, projection, plan::ProjectionColumn::Cumulative, amounts, slot,
            QPen(ink(kCumulativeLine), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  PaintLine(painter, projection, plan::ProjectionColumn::LoanBalance, balance, slot,
            QPen(ink(kLoanLine), kLineWidth, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));

  // The dead cross: a dotted line through its year, named at its top.
  if (projection.dead_cross_year) {
    const qreal x = plot.left() + (*projection.dead_cross_year - 0.5) * slot;
    painter.setPen(QPen(ink.Text(), kLineWidth / 2, Qt::DotLine));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(ink.Text());
    const QString mark =
        ToQString(plan::DeadCrossMark(plan::ProjectionYearCaption(*projection.dead_cross_year)));
    const qreal width = metrics.horizontalAdvance(mark);
    // Beside the line, on its left where the right has no room.
    const qreal left =
        x + kLabelGap + width <= plot.right() ? x + kLabelGap : x - kLabelGap - width;
    Label(painter, QRectF(left, plot.top() + kLabelGap, width, kFieldHeight),
          Qt::AlignLeft | Qt::AlignTop, mark);
  }

  // The axes over everything: the zero line the bars stand on, the sides.
  painter.setPen(QPen(ink.Text(), kPenTwips));
  painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
  painter.drawLine(plot.topLeft(), plot.bottomLeft());
  painter.drawLine(plot.topRight(), plot.bottomRight());
}

}  // namespace ui
