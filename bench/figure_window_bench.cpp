// A window beside the plan opened beside a main window until it is
// painted, following the worked example: 「長期収支」 with its 35 years in
// the table and the chart, or (built with ESTATE_WINDOW) 「相続税の試算」
// with other assets of 20000. The first time in the run (the chart module
// loaded from the program's folder, as the program loads it) and again;
// each window is a program of its own, so that each first time loads the
// module.

#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "worked_example.h"

#ifdef ESTATE_WINDOW
#include "ui/figure_windows/estate_window.h"
#else
#include "ui/figure_windows/projection_window.h"
#endif

namespace {

#ifdef ESTATE_WINDOW
std::unique_ptr<ui::EstateWindow> NewWindow(QWidget& main_window) {
  auto window = std::make_unique<ui::EstateWindow>(&main_window);
  plan::EstateInputTexts inputs = plan::DefaultEstateInputTexts();
  inputs[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] = "20000";
  window->SetInputs(inputs);
  return window;
}
constexpr char kChart[] = "EstateChart";
#else
std::unique_ptr<ui::ProjectionWindow> NewWindow(QWidget& main_window) {
  return std::make_unique<ui::ProjectionWindow>(&main_window);
}
constexpr char kChart[] = "ProjectionChart";
#endif

void OpenAndPaint(benchmark::State& state) {
  QWidget main_window;
  main_window.resize(400, 300);
  main_window.show();
  const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
  for (auto _ : state) {
    auto window = NewWindow(main_window);
    window->Follow(&sheet, ui::PlanResults::kCurrent);
    window->OpenBeside(main_window);
    window->repaint();
    const bool charted = window->findChild<QWidget*>(kChart) != nullptr;
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
    if (!charted) return state.SkipWithError("no chart: the chart module was not loaded");
  }
}

// Registered first, so that its one run is the first open of the run.
void BM_OpenWindowFirstTime(benchmark::State& state) { OpenAndPaint(state); }
BENCHMARK(BM_OpenWindowFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenWindowAgain(benchmark::State& state) { OpenAndPaint(state); }
BENCHMARK(BM_OpenWindowAgain)->Unit(benchmark::kMillisecond);

}  // namespace
