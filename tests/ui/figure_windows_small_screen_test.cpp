// The windows 「長期収支」 and 「相続税の試算」 on a 1366×768 screen: opened
// with nothing to show, the sentence of why stands in view at the top and
// the empty chart draws no axes; every figure box's description says the
// true reason its figure is grey or absent, whichever it is.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "chart_modules_linked.h"
#include "ui/charts/projection_chart.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_output.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/status_announcement.h"
#include "window_test_support.h"
#include "wording/estate_window_text.h"
#include "wording/plan_figures.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each window by its name: how it is opened and its words.
struct Beside {
  const char* name;
  void (PlanOutput::*show)();
  std::string_view no_plan;
  std::string_view inputs_changed;
  std::string_view failed;
  std::string_view refused;
};
const Beside kWindows[] = {
    {"Projection", &PlanOutput::ShowProjection, plan::kProjectionNoPlanNote,
     plan::kProjectionInputsChangedNote, plan::kProjectionFailedNote, plan::kProjectionRefusedNote},
    {"Estate", &PlanOutput::ShowEstate, plan::kEstateNoPlanNote, plan::kEstateInputsChangedNote,
     plan::kEstateFailedNote, plan::kEstateRefusedNote},
};

class FigureWindowsSmallScreen : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(testing::BothChartModulesLinked());
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
  }
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanup() { window_.reset(); }

  // Steps before and after the window opens, and the reason each of its
  // boxes is to give: a sentence, or "status" for the refusal the status
  // line says (there being no figures for a note on).
  void theBoxesSayTheTrueReason_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("reason");
    for (int which = 0; which < 2; ++which) {
      const Beside& beside = kWindows[which];
      const auto row = [&](const char* name) {
        return &(QTest::addRow("%s: %s", beside.name, name) << which);
      };
      *row("never calculated") << QStringList{"open"} << ToQString(beside.no_plan);
      *row("typed, never calculated") << QStringList{"type", "open"} << ToQString(beside.no_plan);
      *row("an input changed, opened after")
          << QStringList{"type", "calculate", "change", "open"} << ToQString(beside.inputs_changed);
      *row("an input changed, open") << QStringList{"type", "calculate", "open", "change"}
                                     << ToQString(plan::kInputsChangedGreyedNote);
      *row("failed, opened after")
          << QStringList{"type", "break", "calculate", "open"} << ToQString(beside.failed);
      *row("failed, open") << QStringList{"type", "calculate", "open", "break", "calculate"}
                           << ToQString(plan::kCalculationFailedGreyedNote);
      *row("an assumption refused before any figures")
          << QStringList{"open", "refuse", "type", "calculate"} << QString("status");
      *row("an assumption refused")
          << QStringList{"type", "calculate", "open", "refuse"} << ToQString(beside.refused);
    }
  }
  void theBoxesSayTheTrueReason() {
    QFETCH(int, which);
    QFETCH(QStringList, steps);
    QFETCH(QString, reason);
    const Beside& beside = kWindows[which];
    testing::ShownMessage shown;
    for (const QString& step : steps) {
      if (testing::TakePlanStep(*window_, step, &shown)) continue;
      if (step == "open") (window_->Output().*beside.show)();
      if (step == "refuse") {
        window_->Output().ShowProjection();
        auto* vacancy = window_->Output().Projection()->findChild<QLineEdit*>("Vacancy");
        testing::Retype(*vacancy, "101");
      }
    }
    QWidget* opened = Opened(which);
    QVERIFY(opened != nullptr);
    auto* status = opened->findChild<StatusAnnouncement*>(QString(beside.name) + "Status");
    if (reason == "status") {
      QVERIFY(status->isVisible());
      reason = status->text();
    }
    QVERIFY(!reason.isEmpty());
    const QList<FigureBox*> boxes = opened->findChildren<FigureBox*>();
    QVERIFY(!boxes.isEmpty());
    for (FigureBox* box : boxes) {
      const QString description =
          QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
      QVERIFY2(description.startsWith(reason), qPrintable(box->objectName() + ": " + description));
    }
  }

  // Opened with a stale plan and nothing to show, the reason is the first
  // thing in view, and the chart has no axes to label.
  void theReasonStandsInViewAtTheTop_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("Projection") << 0;
    QTest::newRow("Estate") << 1;
  }
  void theReasonStandsInViewAtTheTop() {
    QFETCH(int, which);
    const Beside& beside = kWindows[which];
    testing::ShownMessage shown;
    for (const char* step : {"type", "calculate", "change"})
      QVERIFY(testing::TakePlanStep(*window_, step, &shown));
    (window_->Output().*beside.show)();
    QWidget* opened = Opened(which);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QVERIFY(opened->screen()->availableGeometry().contains(opened->frameGeometry()));
    auto* note = opened->findChild<QLabel*>(QString(beside.name) + "Note");
    QVERIFY(note != nullptr);
    QCOMPARE(note->text(), ToQString(beside.inputs_changed));
    QVERIFY(note->isVisible());
    auto* scroll = opened->findChild<QScrollArea*>();
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    const QRect place(note->mapTo(scroll->viewport(), QPoint(0, 0)), note->size());
    QVERIFY(scroll->viewport()->rect().contains(place));
    // In the upper part, above the figures it is about.
    QVERIFY(place.bottom() < scroll->viewport()->height() / 2);

    QVERIFY(!AxesShown(which));
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(AxesShown(which));
    QVERIFY(!note->isVisible());
  }

 private:
  QWidget* Opened(int which) const {
    if (which == 0) return window_->Output().Projection();
    return window_->Output().Estate();
  }
  // Asked of the chart module's chart.
  bool AxesShown(int which) const {
    QWidget* chart =
        Opened(which)->findChild<QWidget*>(which == 0 ? "ProjectionChart" : "EstateChart");
    if (which == 0) return dynamic_cast<ProjectionChart&>(*chart).AxesShown();
    return dynamic_cast<EstateChart&>(*chart).AxesShown();
  }

  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::FigureWindowsSmallScreen)
#include "figure_windows_small_screen_test.moc"
