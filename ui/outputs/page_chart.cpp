#include "ui/outputs/page_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "calc/number_text.h"
#include "ui/outputs/page_body.h"
#include "ui/widgets/chart_axis.h"
#include "ui/widgets/chart_colours.h"
#include "ui/widgets/text_conversion.h"
#include "ui/widgets/text_fit.h"
#include "wording/estate_text.h"
#include "wording/estate_window_text.h"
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
// The comparison's legend: the entries to a row, and a line's sample.
constexpr int kLegendEntriesPerRow = 3;
constexpr qreal kSampleWidth = 480;
// Up to this many years each is labelled; more, every fifth.
constexpr int kEveryYearLabelled = 20;

// Paper is white: the charts' colours on white.
const ChartColours& Paper() { return PaperChartColours(); }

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

// A comparison's line: its colour and its dash pattern, with flat ends so
// that the dashes stay as drawn.
QPen LinePen(const ComparisonLineLook& look, qreal width) {
  QPen pen(look.colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  if (!look.dashes.isEmpty()) pen.setDashPattern(look.dashes);
  return pen;
}

QString NumberLabel(double value) { return ToQString(plan::GeneralNumberText(value)); }

void Label(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text) {
  painter.drawText(box, alignment | Qt::TextDontClip, text);
}

// The values of a series, those that are finite.
template <typename Each>
void ForEachFinite(const std::vector<double>& values, const Each& each) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (std::isfinite(values[i])) each(static_cast<int>(i), values[i]);
  }
}

std::vector<double> ColumnValues(const plan::Projection& projection,
                                 plan::ProjectionColumn column) {
  std::vector<double> values;
  values.reserve(projection.years.size());
  for (const plan::ProjectionYear& year : projection.years) values.push_back(year[column]);
  return values;
}

// The least and the most of the series and zero.
std::pair<double, double> Extent(std::initializer_list<const std::vector<double>*> series) {
  double least = 0;
  double most = 0;
  for (const std::vector<double>* values : series) {
    ForEachFinite(*values, [&](int, double value) {
      least = std::min(least, value);
      most = std::max(most, value);
    });
  }
  return {least, most};
}

// A series as a line through the middle of each year's slot, broken where
// a year has no value.
void PaintLine(QPainter& painter, const std::vector<double>& values, const Scale& scale, qreal slot,
               const QPen& pen) {
  QPainterPath path;
  int previous = -2;
  ForEachFinite(values, [&](int i, double value) {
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

// Each tick of an axis: its value and its height on the page.
template <typename Each>
void ForEachTick(const Scale& scale, const Each& each) {
  for (int i = 0; i <= scale.axis.Steps(); ++i) {
    const double value = scale.axis.Tick(i);
    each(value, scale.Y(value));
  }
}

// The amounts' title above the plot at the left, and its grid and labels.
void PaintAmountAxis(QPainter& painter, const QRectF& place, qreal titles_top, const Scale& amounts,
                     const Ink& ink, std::string_view title = plan::kProjectionAmountAxis) {
  const QRectF& plot = amounts.plot;
  painter.setPen(ink.Text());
  Label(painter, QRectF(place.left(), titles_top, plot.left() - place.left(), kTitleRoom),
        Qt::AlignLeft | Qt::AlignVCenter, ToQString(title));
  ForEachTick(amounts, [&](double value, qreal y) {
    painter.setPen(QPen(ink(Paper().grid), kPenTwips));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(ink.Text());
    Label(painter,
          QRectF(place.left(), y - kFieldHeight / 2.0,
                 plot.left() - place.left() - kTickLength - kLabelGap, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter, NumberLabel(value));
    painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
  });
}

// The years across, below the plot, in slots of slot, and their title.
void PaintYearAxis(QPainter& painter, const QRectF& plot, int years, qreal slot, const Ink& ink) {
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
}

// The zero line over everything, and the plot's left side.
void PaintZeroAndSide(QPainter& painter, const Scale& amounts, const Ink& ink) {
  painter.setPen(QPen(ink.Text(), kPenTwips));
  const qreal zero = amounts.Y(0);
  painter.drawLine(QPointF(amounts.plot.left(), zero), QPointF(amounts.plot.right(), zero));
  painter.drawLine(amounts.plot.topLeft(), amounts.plot.bottomLeft());
}

// A series in a legend: its name and how its sample is drawn.
struct LegendEntry {
  std::string_view name;
  QColor colour;
  enum class Sample { kBar, kLine, kDashes } sample;
};

// The legend across the top: a sample of each series and its name.
void PaintLegend(QPainter& painter, const QRectF& row, const Ink& ink,
                 std::initializer_list<LegendEntry> entries) {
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
  for (const LegendEntry& each : entries) {
    switch (each.sample) {
      case LegendEntry::Sample::kBar:
        entry(each.name, bar(each.colour));
        break;
      case LegendEntry::Sample::kLine:
        entry(each.name, line(each.colour, Qt::SolidLine));
        break;
      case LegendEntry::Sample::kDashes:
        entry(each.name, line(each.colour, Qt::DashLine));
        break;
    }
  }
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
  const std::vector<double> cash_flow =
      ColumnValues(projection, plan::ProjectionColumn::AfterTaxCashFlow);
  const std::vector<double> cumulative =
      ColumnValues(projection, plan::ProjectionColumn::Cumulative);
  const std::vector<double> loan = ColumnValues(projection, plan::ProjectionColumn::LoanBalance);
  // The balance on its own scale at the right, its zero on the amounts'
  // zero line and its ticks on their grid: its line never seems to reach
  // zero where it crosses the amounts' zero.
  const auto [least, most] = Extent({&cash_flow, &cumulative});
  const auto [no_debt, most_debt] = Extent({&loan});
  const AlignedAxes axes = AlignAxes(least, most, no_debt, most_debt, kMostAxisSteps);
  const Scale amounts{axes.left, plot};
  const Scale balance{axes.right, plot};
  const qreal slot = plot.width() / years;

  using Sample = LegendEntry::Sample;
  PaintLegend(painter, QRectF(place.left(), place.top(), place.width(), kLegendHeight), ink,
              {{plan::ProjectionColumnCaption(plan::ProjectionColumn::AfterTaxCashFlow),
                Paper().positive_bars, Sample::kBar},
               {plan::kProjectionNegativeBars, Paper().negative_bars, Sample::kBar},
               {plan::ProjectionColumnCaption(plan::ProjectionColumn::Cumulative),
                Paper().cumulative, Sample::kLine},
               {plan::ProjectionColumnCaption(plan::ProjectionColumn::LoanBalance), Paper().balance,
                Sample::kDashes}});
  const qreal titles_top = place.top() + kLegendHeight;
  PaintAmountAxis(painter, place, titles_top, amounts, ink);
  painter.setPen(ink.Text());
  Label(painter, QRectF(plot.right(), titles_top, place.right() - plot.right(), kTitleRoom),
        Qt::AlignRight | Qt::AlignVCenter, ToQString(plan::kProjectionBalanceAxis));

  // The balance's ticks and labels at the right; none below its zero, as
  // a balance owed is never less than nothing.
  ForEachTick(balance, [&](double value, qreal y) {
    if (value < 0) return;
    painter.setPen(ink.Text());
    painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + kTickLength, y));
    Label(painter,
          QRectF(plot.right() + kTickLength + kLabelGap, y - kFieldHeight / 2.0,
                 place.right() - plot.right(), kFieldHeight),
          Qt::AlignLeft | Qt::AlignVCenter, NumberLabel(value));
  });

  // The bars from the zero line, each year in its slot.
  const qreal zero = amounts.Y(0);
  ForEachFinite(cash_flow, [&](int i, double value) {
    const qreal left = plot.left() + (i + 0.2) * slot;
    const qreal top = amounts.Y(value);
    painter.fillRect(
        QRectF(QPointF(left, std::min(top, zero)), QPointF(left + 0.6 * slot, std::max(top, zero))),
        ink(value < 0 ? Paper().negative_bars : Paper().positive_bars));
  });

  PaintYearAxis(painter, plot, years, slot, ink);

  PaintLine(painter, cumulative, amounts, slot,
            QPen(ink(Paper().cumulative), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  PaintLine(painter, loan, balance, slot,
            QPen(ink(Paper().balance), kLineWidth, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));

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
  PaintZeroAndSide(painter, amounts, ink);
  painter.drawLine(plot.topRight(), plot.bottomRight());
}

void PaintEstateChart(QPainter& painter, const QRectF& place,
                      const plan::InheritanceEstimate& estimate, bool stale) {
  if (estimate.years.empty()) return;
  const Ink ink{stale};
  painter.setFont(PageFont(kChartFont));
  // No scale at the right: the room there is only the plot's margin.
  const QRectF plot =
      place.adjusted(kSideRoom, kLegendHeight + kTitleRoom, -kSideRoom / 3, -kBottomRoom);
  std::vector<double> tax_with;
  for (const plan::EstateYear& year : estimate.years) tax_with.push_back(year.tax_with);
  const std::vector<double> tax_without{estimate.tax_without};
  const auto [least, most] = Extent({&tax_with, &tax_without});
  const Scale amounts{NiceAxis(least, most, kMostAxisSteps), plot};
  // The years at their distances from completion to the last.
  const int last = std::max(estimate.years.back().year, 1);
  const auto x_of = [&](int year) { return plot.left() + plot.width() * year / last; };

  PaintLegend(painter, QRectF(place.left(), place.top(), place.width(), kLegendHeight), ink,
              {{plan::kTaxWithCaption, Paper().tax_with, LegendEntry::Sample::kLine},
               {plan::kTaxWithoutCaption, Paper().tax_without, LegendEntry::Sample::kDashes}});
  PaintAmountAxis(painter, place, place.top() + kLegendHeight, amounts, ink,
                  plan::kEstateAmountAxis);
  painter.setPen(ink.Text());
  for (const plan::EstateYear& year : estimate.years) {
    const qreal x = x_of(year.year);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
    Label(painter, QRectF(x - kSideRoom / 2, plot.bottom() + kTickLength, kSideRoom, kFieldHeight),
          Qt::AlignHCenter | Qt::AlignTop, QString::number(year.year));
  }
  Label(painter, QRectF(plot.left(), plot.bottom(), plot.width(), kBottomRoom),
        Qt::AlignHCenter | Qt::AlignBottom, ToQString(plan::kEstateYearAxis));

  if (std::isfinite(estimate.tax_without)) {
    const qreal y = amounts.Y(estimate.tax_without);
    painter.setPen(QPen(ink(Paper().tax_without), kLineWidth, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  QPainterPath path;
  bool drawing = false;
  for (const plan::EstateYear& year : estimate.years) {
    if (!std::isfinite(year.tax_with)) {
      drawing = false;
      continue;
    }
    const QPointF point(x_of(year.year), amounts.Y(year.tax_with));
    if (drawing) {
      path.lineTo(point);
    } else {
      path.moveTo(point);
    }
    drawing = true;
  }
  painter.setPen(
      QPen(ink(Paper().tax_with), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  PaintZeroAndSide(painter, amounts, ink);
}

void PaintComparisonChart(QPainter& painter, const QRectF& place,
                          const std::vector<ComparisonChartLine>& lines) {
  const Ink ink{false};
  int years = 0;
  for (const ComparisonChartLine& line : lines)
    years = std::max(years, static_cast<int>(line.values.size()));
  if (years == 0) return;
  painter.setFont(PageFont(kChartFont));
  const int legend_rows =
      (static_cast<int>(lines.size()) + kLegendEntriesPerRow - 1) / kLegendEntriesPerRow;
  const qreal legend_height = legend_rows * kLegendHeight;
  // No scale at the right: the room there is only the plot's margin.
  const QRectF plot =
      place.adjusted(kSideRoom, legend_height + kTitleRoom, -kSideRoom / 3, -kBottomRoom);
  double least = 0;
  double most = 0;
  for (const ComparisonChartLine& line : lines) {
    const auto [low, high] = Extent({&line.values});
    least = std::min(least, low);
    most = std::max(most, high);
  }
  const Scale amounts{NiceAxis(least, most, kMostAxisSteps), plot};
  const qreal slot = plot.width() / years;

  // The legend: a sample of each line and the plan's name, cut with 「…」
  // to its place, three to a row.
  const qreal entry_width = (place.width() - kSideRoom) / kLegendEntriesPerRow;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ComparisonChartLine& line = lines[i];
    const int row = static_cast<int>(i) / kLegendEntriesPerRow;
    const int column = static_cast<int>(i) % kLegendEntriesPerRow;
    const QRectF entry(place.left() + kSideRoom + column * entry_width,
                       place.top() + row * kLegendHeight, entry_width, kLegendHeight);
    const qreal middle = entry.center().y();
    painter.setPen(LinePen(line.look, kLineWidth));
    painter.drawLine(QPointF(entry.left(), middle), QPointF(entry.left() + kSampleWidth, middle));
    painter.setPen(ink.Text());
    const QRectF name = entry.adjusted(kSampleWidth + kLabelGap, 0, -kLabelGap, 0);
    DrawFitted(painter, name,
               FitText(line.title.simplified(), painter.font(), name.width(), Qt::AlignLeft,
                       FontUnit{kTwipsPerPoint}),
               Qt::AlignLeft);
  }
  painter.setFont(PageFont(kChartFont));
  PaintAmountAxis(painter, place, place.top() + legend_height, amounts, ink);
  PaintYearAxis(painter, plot, years, slot, ink);
  for (const ComparisonChartLine& line : lines)
    PaintLine(painter, line.values, amounts, slot, LinePen(line.look, kLineWidth));
  PaintZeroAndSide(painter, amounts, ink);
}

}  // namespace ui
