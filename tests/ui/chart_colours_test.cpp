// The charts' colours in every look and on paper: each series stands out
// at 3:1 from the plot it stands on, the texts at 4.5:1, and the series of
// a chart keep apart from each other, also as readers of each kind of
// colour blindness see them.

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <array>
#include <cmath>

#include "calc/plan_projection.h"
#include "ui/chart_colours.h"
#include "ui/form_layout.h"
#include "ui/page_chart.h"
#include "window_test_support.h"
#include "worked_example.h"

namespace ui {
namespace {

enum class Chart { Projection, Estate, Comparison };
enum class Look { Default, Readable, HighContrastLight, HighContrastDark };

// A series of a chart: its name and the colour it is drawn in.
struct Series {
  QString name;
  QColor colour;
};

// How far apart two colours are (CIE76 in CIELAB, 2.3 the least one sees)
// as a reader of normal vision sees them, and as one with protanopia,
// deuteranopia or tritanopia does (Machado, Oliveira and Fernandes' full
// severity, in linear RGB).
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr std::array<Matrix, 4> kVisions{{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
}};
std::array<double, 3> Lab(const QColor& colour, const Matrix& vision) {
  const std::array<double, 3> rgb{Linear(colour.redF()), Linear(colour.greenF()),
                                  Linear(colour.blueF())};
  std::array<double, 3> seen{};
  for (std::size_t i = 0; i < 3; ++i) {
    double sum = 0;
    for (std::size_t j = 0; j < 3; ++j) sum += vision[i][j] * rgb[j];
    seen[i] = std::clamp(sum, 0.0, 1.0);
  }
  const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.9505;
  const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
  const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.089;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
double LeastDistance(const QColor& a, const QColor& b) {
  double least = 1e9;
  for (const Matrix& vision : kVisions) {
    const auto one = Lab(a, vision);
    const auto other = Lab(b, vision);
    least = std::min(least, std::hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]));
  }
  return least;
}
// Apart at a glance in every vision, before the dashes tell them apart.
constexpr double kApart = 10;

// The series of a chart keep 3:1 on the plot, and each two stay apart.
void CheckSeries(const QList<Series>& series, const QColor& plot) {
  for (qsizetype i = 0; i < series.size(); ++i) {
    QVERIFY2(testing::Contrast(series[i].colour, plot) >= kOutlineContrast,
             qPrintable(series[i].name + " " + series[i].colour.name() + " on " + plot.name()));
    for (qsizetype j = 0; j < i; ++j) {
      QVERIFY2(LeastDistance(series[i].colour, series[j].colour) >= kApart,
               qPrintable(series[i].name + " " + series[i].colour.name() + " beside " +
                          series[j].name + " " + series[j].colour.name()));
    }
  }
}

// The pixels of the image in each colour, within the rectangle.
QHash<QRgb, int> PixelsByColour(const QImage& image, const QRect& within) {
  QHash<QRgb, int> counts;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  return counts;
}

class ChartColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void everyLookHasItsOwnColoursApart_data() {
    QTest::addColumn<Look>("look");
    QTest::newRow("default") << Look::Default;
    QTest::newRow("readable") << Look::Readable;
    QTest::newRow("high-contrast light") << Look::HighContrastLight;
    QTest::newRow("high-contrast dark") << Look::HighContrastDark;
  }
  // The colours a look gives, chart by chart, stand out from its plot
  // and are each other's apart; the text reads on the plot.
  void everyLookHasItsOwnColoursApart() {
    QFETCH(Look, look);
    const QPalette palette = look == Look::HighContrastLight  ? testing::HighContrastPalette(false)
                             : look == Look::HighContrastDark ? testing::HighContrastPalette(true)
                                                              : QPalette();
    const ChartColours colours = ChartColoursFor(
        look == Look::HighContrastLight || look == Look::HighContrastDark ? SheetLook::HighContrast
        : look == Look::Readable                                          ? SheetLook::Readable
                                                                          : SheetLook::Default,
        palette);
    QVERIFY(testing::Contrast(colours.text, colours.plot) >= kTextContrast);
    CheckSeries({{"税引後CF", colours.positive_bars},
                 {"税引後CF（マイナス）", colours.negative_bars},
                 {"累計", colours.cumulative},
                 {"借入残高", colours.balance}},
                colours.plot);
    QVERIFY(testing::Contrast(colours.mark, colours.plot) >= kOutlineContrast);
    CheckSeries({{"建てた場合", colours.tax_with}, {"建てない場合", colours.tax_without}},
                colours.plot);
    QList<Series> plans;
    for (const QColor& colour : colours.plans) plans.append({colour.name(), colour});
    CheckSeries(plans, colours.plot);
    // On white and on black each plan keeps a hue of its own: none stands
    // in the text's colour, as on a base the hues were not chosen for.
    for (const QColor& colour : colours.plans) QVERIFY(colour != colours.text);
  }

  void thePrintedChartsStandOutOnWhite_data() {
    QTest::addColumn<Chart>("chart");
    QTest::newRow("長期収支") << Chart::Projection;
    QTest::newRow("計画の比較") << Chart::Comparison;
  }
  // The page's chart drawn as the page draws it, on white: every colour
  // it fills a good many pixels with but its grid stands out at 3:1, and
  // each series' is among them.
  void thePrintedChartsStandOutOnWhite() {
    QFETCH(Chart, chart);
    const ChartColours& paper = PaperChartColours();
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QList<Series> series;
    {
      QPainter painter(&image);
      painter.scale(0.1, 0.1);
      const QRectF place(0, 0, 12000, 8000);
      if (chart == Chart::Projection) {
        // A repair of 5000 every 15 years turns years 15 and 30 negative.
        plan::AssumptionTexts assumptions = plan::DefaultAssumptionTexts();
        assumptions[plan::AssumptionPosition(plan::Assumption::MajorRepair)] = "5000";
        const plan::ProjectionOutcome outcome =
            plan::ProjectPlan(plan::testing::CompletedWorkedExampleSheet(), assumptions);
        QVERIFY(std::holds_alternative<plan::Projection>(outcome));
        PaintProjectionChart(painter, place, std::get<plan::Projection>(outcome), false);
        series = {{"税引後CF", paper.positive_bars},
                  {"税引後CF（マイナス）", paper.negative_bars},
                  {"累計", paper.cumulative},
                  {"借入残高", paper.balance}};
      } else {
        std::vector<ComparisonChartLine> lines;
        for (std::size_t i = 0; i < plan::kMostComparedPlans; ++i) {
          const ComparisonLineLook look = ComparisonLineLookAt(i);
          ComparisonChartLine line{QString::number(i), {}, look};
          for (int year = 0; year < 35; ++year) line.values.push_back((year - 10.0) * (i + 1));
          lines.push_back(line);
          series.append({line.title, look.colour});
        }
        PaintComparisonChart(painter, place, lines);
      }
    }
    const QHash<QRgb, int> pixels = PixelsByColour(image, image.rect());
    for (const Series& one : series) {
      QVERIFY2(pixels.value(one.colour.rgb()) >= 20,
               qPrintable(one.name + " " + one.colour.name() + " is hardly drawn"));
    }
    CheckSeries(series, Qt::white);
    for (auto it = pixels.begin(); it != pixels.end(); ++it) {
      const QColor colour = QColor::fromRgb(it.key());
      if (it.value() < 200 || colour == Qt::white || colour == paper.grid) continue;
      QVERIFY2(testing::Contrast(colour, Qt::white) >= kOutlineContrast,
               qPrintable(colour.name() + " " + QString::number(it.value())));
    }
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::ChartColoursTest)
#include "chart_colours_test.moc"
