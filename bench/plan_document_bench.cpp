// Opening a plan file until its calculated sheet is painted, and saving it,
// in the window as the program starts it (the start-up itself not counted).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>

#include "ui/main_window/form1.h"
#include "ui/main_window/plan_document.h"
#include "ui/main_window/start_plan_window.h"
#include "worked_example.h"

namespace {

// The window with the worked example typed in, saved once as a plan file.
struct WorkedExampleWindow {
  WorkedExampleWindow() : window(ui::StartPlanWindow()) {
    for (const auto& [field, text] : plan::testing::kWorkedExampleInputs) {
      window->findChild<QLineEdit*>(QString("Text1(%1)").arg(field))
          ->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    // Shown and exposed, so that a repaint paints.
    QElapsedTimer waited;
    waited.start();
    while (!window->windowHandle()->isExposed() && waited.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    exposed = window->windowHandle()->isExposed();
    path = folder.filePath("駅前.aplan");
    saved = window->Document().SaveTo(path);
  }

  std::unique_ptr<ui::Form1> window;
  QTemporaryDir folder;
  QString path;
  bool saved = false;
  bool exposed = false;
};

void BM_OpenPlanAndPaintItsSheet(benchmark::State& state) {
  WorkedExampleWindow plan;
  if (!plan.saved || !plan.exposed) return state.SkipWithError("no window to open the plan in");
  for (auto _ : state) {
    if (!plan.window->Document().Open(plan.path)) return state.SkipWithError("not opened");
    plan.window->repaint();
  }
  if (!plan.window->PlanCurrent()) state.SkipWithError("the plan was not calculated");
}
BENCHMARK(BM_OpenPlanAndPaintItsSheet)->Unit(benchmark::kMillisecond);

void BM_SavePlan(benchmark::State& state) {
  WorkedExampleWindow plan;
  if (!plan.saved) return state.SkipWithError("the plan was not saved");
  for (auto _ : state) {
    if (!plan.window->Document().SaveTo(plan.path)) return state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_SavePlan)->Unit(benchmark::kMillisecond);

}  // namespace
