// The window 「長期収支」 opened beside a main window until it is painted,
// the worked example's 35 years in its table and chart: the first time in
// the run (the chart module loaded from the program's folder, as the
// program loads it) and again.

#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "ui/projection_window.h"
#include "worked_example.h"

namespace {

void OpenAndPaint(benchmark::State& state) {
  QWidget main_window;
  main_window.resize(400, 300);
  main_window.show();
  const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
  for (auto _ : state) {
    auto window = std::make_unique<ui::ProjectionWindow>(&main_window);
    window->Follow(&sheet, false);
    window->OpenBeside(main_window);
    window->repaint();
    const bool charted = window->findChild<QWidget*>("ProjectionChart") != nullptr;
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
    if (!charted) return state.SkipWithError("no chart: the chart module was not loaded");
  }
}

// Registered first, so that its one run is the first open of the run.
void BM_OpenProjectionWindowFirstTime(benchmark::State& state) { OpenAndPaint(state); }
BENCHMARK(BM_OpenProjectionWindowFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenProjectionWindowAgain(benchmark::State& state) { OpenAndPaint(state); }
BENCHMARK(BM_OpenProjectionWindowAgain)->Unit(benchmark::kMillisecond);

}  // namespace
