// The charts' colours in every look, on the screen and on paper: each
// series as drawn stands out at 3:1 from the plot it stands on, the texts
// at 4.5:1, and the series of a chart keep apart from each other, also as
// readers of each kind of colour blindness see them; the charts follow a
// change of look while they are open.

#include <QBarSet>
#include <QChartView>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtTest>
#include <array>
#include <cmath>
#include <memory>

#include "calc/calculate_plan.h"
#include "calc/plan_figures.h"
#include "calc/plan_projection.h"
#include "chart_modules_linked.h"
#include "ui/charts/comparison_chart.h"
#include "ui/charts/estate_chart.h"
#include "ui/charts/projection_chart.h"
#include "ui/figure_windows/comparison_window.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/outputs/page_chart.h"
#include "ui/widgets/chart_colours.h"
#include "ui/widgets/form_layout.h"
#include "window_test_support.h"
#include "wording/estate_text.h"
#include "worked_example.h"

namespace ui {
namespace {

enum class Chart { Projection, Estate, Comparison };
// DarkDesktop: the sheet's own look under a dark palette that is no
// high-contrast one, where the charts keep their white plot.
enum class Look { Default, Readable, HighContrastLight, HighContrastDark, DarkDesktop };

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

// The series of a chart keep 3:1 on the plot, and each two stay apart
// (unless greyed, when they share the grey of stale figures).
void CheckSeries(const QList<Series>& series, const QColor& plot, bool apart = true) {
  for (qsizetype i = 0; i < series.size(); ++i) {
    QVERIFY2(testing::Contrast(series[i].colour, plot) >= kOutlineContrast,
             qPrintable(series[i].name + " " + series[i].colour.name() + " on " + plot.name()));
    for (qsizetype j = 0; apart && j < i; ++j) {
      QVERIFY2(LeastDistance(series[i].colour, series[j].colour) >= kApart,
               qPrintable(series[i].name + " " + series[i].colour.name() + " beside " +
                          series[j].name + " " + series[j].colour.name()));
    }
  }
}

QList<QColor> ColoursOf(const QList<Series>& series) {
  QList<QColor> colours;
  for (const Series& one : series) colours.append(one.colour);
  return colours;
}

// The pixels of the image in each colour, within the rectangle.
QHash<QRgb, int> PixelsByColour(const QImage& image, const QRect& within) {
  QHash<QRgb, int> counts;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  return counts;
}

QRgb MostDrawn(const QHash<QRgb, int>& counts) {
  QRgb most = 0;
  int most_count = -1;
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    if (it.value() > most_count) {
      most = it.key();
      most_count = it.value();
    }
  }
  return most;
}

// A plan as a window holds it: the worked example with its units changed,
// calculated.
plan::ComparedPlan Compared(const std::string& units) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet({{plan::kUnits, units}});
  plan::ComparedPlan compared;
  compared.title = units + "戸案";
  for (std::size_t i = 0; i < plan::kInputFields.size(); ++i)
    compared.inputs[i] = sheet.InputText(plan::kInputFields[i]);
  if (plan::CalculatePlan(sheet)) qFatal("the worked example with %s units fails", units.c_str());
  compared.figures = plan::FiguresOfCompletedPlan(sheet);
  compared.completed = std::move(sheet);
  return compared;
}

class ChartColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(testing::KeepSettingsIn(settings_));
    QVERIFY(testing::BothChartModulesLinked() && testing::ComparisonChartLinked());
  }
  void init() {
    main_ = std::make_unique<QWidget>();
    main_->resize(400, 300);
    main_->show();
  }
  void cleanup() {
    delete comparison_;
    comparison_ = nullptr;
    main_.reset();
  }

  void eachSeriesStandsOutOnItsPlot_data() {
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<Look>("look");
    QTest::addColumn<bool>("greyed");
    const std::array<std::pair<const char*, Chart>, 3> charts{{{"長期収支", Chart::Projection},
                                                               {"相続税の試算", Chart::Estate},
                                                               {"計画の比較", Chart::Comparison}}};
    const std::array<std::pair<const char*, Look>, 5> looks{
        {{"default", Look::Default},
         {"readable", Look::Readable},
         {"high-contrast light", Look::HighContrastLight},
         {"high-contrast dark", Look::HighContrastDark},
         {"dark desktop", Look::DarkDesktop}}};
    for (const auto& [chart_name, chart] : charts) {
      for (const auto& [look_name, look] : looks) {
        QTest::newRow(qPrintable(QString("%1, %2").arg(chart_name, look_name)))
            << chart << look << false;
        if (chart == Chart::Comparison) continue;
        QTest::newRow(qPrintable(QString("%1 greyed, %2").arg(chart_name, look_name)))
            << chart << look << true;
      }
    }
  }
  // Each series' pixels as drawn, found by its colour, against the colour
  // most of the plot is drawn in; the look set once the window is open.
  // Greyed: the plan no longer current, its last figures kept.
  void eachSeriesStandsOutOnItsPlot() {
    QFETCH(Chart, chart);
    QFETCH(Look, look);
    QFETCH(bool, greyed);
    QWidget* window = Open(chart);
    if (greyed) {
      auto* figures = qobject_cast<PlanFigureWindow*>(window);
      figures->Follow(nullptr, PlanResults::kInputsChanged);
      QVERIFY(figures->Greyed());
    }
    SetLook(*window, look);
    auto* view = window->findChild<QChartView*>();
    QVERIFY(view != nullptr);
    view->clearFocus();
    const QImage image = view->grab().toImage();
    const QRect plot =
        view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea())).boundingRect();
    const QHash<QRgb, int> pixels = PixelsByColour(image, plot.adjusted(2, 2, -2, -2));
    const QColor ground = QColor::fromRgb(MostDrawn(pixels));
    QCOMPARE(ground, look == Look::HighContrastDark ? QColor(Qt::black) : QColor(Qt::white));

    const QList<Series> series = SeriesOf(*view);
    QCOMPARE(series.size(), chart == Chart::Projection ? 4
                            : chart == Chart::Estate   ? 2
                                                       : int(plan::kMostComparedPlans));
    for (const Series& one : series) {
      QVERIFY2(pixels.value(one.colour.rgb()) >= 20,
               qPrintable(one.name + " " + one.colour.name() + " is hardly drawn"));
    }
    CheckSeries(series, ground, !greyed);
    // The dead-cross mark: its dotted line and its caption.
    int marks = 0;
    for (QGraphicsItem* item : view->chart()->childItems()) {
      if (auto* mark = dynamic_cast<QGraphicsLineItem*>(item); mark && mark->isVisible()) {
        QVERIFY(testing::Contrast(mark->pen().color(), ground) >= kOutlineContrast);
        ++marks;
      }
      if (auto* caption = dynamic_cast<QGraphicsSimpleTextItem*>(item);
          caption && caption->isVisible()) {
        QVERIFY(testing::Contrast(caption->brush().color(), ground) >= kTextContrast);
        ++marks;
      }
    }
    QCOMPARE(marks, chart == Chart::Projection ? 2 : 0);
    // The axes' labels and titles and the legend's names read on it.
    QVERIFY(testing::Contrast(view->chart()->legend()->labelColor(), ground) >= kTextContrast);
    for (const QAbstractAxis* axis : view->chart()->axes()) {
      QVERIFY(testing::Contrast(axis->labelsColor(), ground) >= kTextContrast);
      QVERIFY(testing::Contrast(axis->titleBrush().color(), ground) >= kTextContrast);
      QVERIFY(testing::Contrast(axis->linePenColor(), ground) >= kOutlineContrast);
    }
  }

  // 見やすい配色 switched and the palette changed while the chart is open:
  // the chart follows, and comes back as it was.
  void theChartsFollowTheLookWhileOpen_data() {
    QTest::addColumn<Chart>("chart");
    QTest::newRow("長期収支") << Chart::Projection;
    QTest::newRow("相続税の試算") << Chart::Estate;
    QTest::newRow("計画の比較") << Chart::Comparison;
  }
  void theChartsFollowTheLookWhileOpen() {
    QFETCH(Chart, chart);
    QWidget* window = Open(chart);
    auto* view = window->findChild<QChartView*>();
    const QList<Series> before = SeriesOf(*view);
    const QPoint corner(3, 3);
    QCOMPARE(testing::RenderedColour(view, corner), QColor(Qt::white));
    SetLook(*window, Look::Readable);
    SetLook(*window, Look::HighContrastDark);
    QCOMPARE(testing::RenderedColour(view, corner), QColor(Qt::black));
    window->setPalette(QPalette());
    SetReadable(*window, false);
    QCOMPARE(testing::RenderedColour(view, corner), QColor(Qt::white));
    QCOMPARE(ColoursOf(SeriesOf(*view)), ColoursOf(before));
  }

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
      // The grid, and its edge smoothed onto the white where a line falls
      // between two rows of pixels: the greys from the grid's to white.
      const bool grid = colour.red() == colour.green() && colour.green() == colour.blue() &&
                        colour.red() >= paper.grid.red();
      if (it.value() < 200 || colour == Qt::white || grid) continue;
      QVERIFY2(testing::Contrast(colour, Qt::white) >= kOutlineContrast,
               qPrintable(colour.name() + " " + QString::number(it.value())));
    }
  }

 private:
  QWidget* Open(Chart chart) {
    const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
    switch (chart) {
      case Chart::Projection: {
        auto* window = new ProjectionWindow(main_.get());
        window->OpenBeside(*main_);
        window->Follow(&sheet, PlanResults::kCurrent);
        // A repair of 5000 every 15 years turns years 15 and 30 negative.
        testing::Retype(*window->findChild<QLineEdit*>("MajorRepair"), "5000");
        return Exposed(window);
      }
      case Chart::Estate: {
        auto* window = new EstateWindow(main_.get());
        plan::EstateInputTexts inputs = plan::DefaultEstateInputTexts();
        inputs[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] = "20000";
        window->SetInputs(inputs);
        window->OpenBeside(*main_);
        window->Follow(&sheet, PlanResults::kCurrent);
        return Exposed(window);
      }
      case Chart::Comparison: {
        comparison_ = new ComparisonWindow();
        for (std::size_t i = 0; i < plan::kMostComparedPlans; ++i) {
          comparison_->PutWindowPlan(&sources_[i], {}, Compared(std::to_string(5 + 2 * i)));
        }
        comparison_->OpenBeside(*main_);
        return Exposed(comparison_);
      }
    }
    return nullptr;
  }
  static QWidget* Exposed(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) qFatal("the window did not show");
    return window;
  }

  static void SetReadable(QWidget& window, bool readable) {
    if (auto* figures = qobject_cast<PlanFigureWindow*>(&window))
      figures->SetReadableColours(readable);
    if (auto* comparison = qobject_cast<ComparisonWindow*>(&window))
      comparison->SetReadableColours(readable);
  }
  static void SetLook(QWidget& window, Look look) {
    SetReadable(window, look == Look::Readable);
    if (look == Look::HighContrastLight) window.setPalette(testing::HighContrastPalette(false));
    if (look == Look::HighContrastDark) window.setPalette(testing::HighContrastPalette(true));
    if (look == Look::DarkDesktop) window.setPalette(testing::DarkPalette());
  }

  // The series of the chart in the order they are drawn; a bar series by
  // its sets.
  static QList<Series> SeriesOf(QChartView& view) {
    QList<Series> series;
    for (QAbstractSeries* one : view.chart()->series()) {
      if (auto* bars = qobject_cast<QStackedBarSeries*>(one)) {
        for (QBarSet* set : bars->barSets()) series.append({set->label(), set->color()});
      } else if (auto* line = qobject_cast<QLineSeries*>(one)) {
        series.append({line->name(), line->pen().color()});
      }
    }
    return series;
  }

  QTemporaryDir settings_;
  std::unique_ptr<QWidget> main_;
  ComparisonWindow* comparison_ = nullptr;
  std::array<QObject, plan::kMostComparedPlans> sources_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::ChartColoursTest)
#include "chart_colours_test.moc"
