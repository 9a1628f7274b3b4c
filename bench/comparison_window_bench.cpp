// The window 「計画の比較」 opened on six plan files until its first frame is
// painted: made anew, the six files read, calculated and set side by side
// with their chart, and shown beside the plan window it is opened from.
// The first time in the run (the chart module loaded from the program's
// folder, as the program loads it) and again. A person notices 100 ms: both are to stay below it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <variant>

#include "first_frame.h"
#include "plan_io/atomic_file.h"
#include "plan_io/plan_file.h"
#include "ui/figure_windows/comparison_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/start_plan_window.h"
#include "ui/widgets/text_conversion.h"

namespace {

// Six plans that differ from each other, made from the examples: each
// example under six names, with six numbers of units.
struct SixPlanFiles {
  SixPlanFiles() {
    const char* examples[] = {EXAMPLES_FOLDER "/ten-units.aplan",
                              EXAMPLES_FOLDER "/higher-rate.aplan"};
    for (int i = 0; i < 6; ++i) {
      auto read = plan::ReadPlanFileAt(examples[i % 2]);
      auto* plan_file = std::get_if<plan::PlanFile>(&read);
      if (plan_file == nullptr) return;
      plan_file->name += "・" + std::to_string(i + 1);
      plan_file->Text(plan::kUnits) = std::to_string(6 + i);
      const QString path = folder.filePath(QString("案%1.aplan").arg(i + 1));
      if (plan::WriteFileAtomically(ui::ToFileSystemPath(path), plan::PlanFileText(*plan_file)))
        return;
      paths.append(path);
    }
  }

  QTemporaryDir folder;
  QStringList paths;
};

void OpenAndPaint(benchmark::State& state) {
  const SixPlanFiles files;
  if (files.paths.size() != 6) return state.SkipWithError("the plan files were not written");
  // The plan window the comparison is opened from, painted as the running
  // program has painted it: its fonts and styles are loaded already.
  std::unique_ptr<ui::Form1> main_window;
  OpenUntilFirstFrame([&] { main_window = ui::StartPlanWindow(); },
                      [&](const QWidget& painted) { return &painted == main_window.get(); });
  for (auto _ : state) {
    std::unique_ptr<ui::ComparisonWindow> window;
    OpenUntilFirstFrame(
        [&] {
          window = std::make_unique<ui::ComparisonWindow>();
          window->AddFiles(files.paths);
          window->OpenBeside(*main_window);
        },
        [&](const QWidget& painted) { return &painted == window.get(); });
    state.PauseTiming();
    const bool complete = window->Plans().size() == 6 && window->StatusText().isEmpty() &&
                          window->findChild<QWidget*>("ComparisonChart") != nullptr;
    window.reset();
    state.ResumeTiming();
    if (!complete) return state.SkipWithError("not six plans with their chart");
  }
}

// Registered first, so that its one run is the first open of the run.
void BM_OpenComparisonOfSixFilesFirstTime(benchmark::State& state) { OpenAndPaint(state); }
BENCHMARK(BM_OpenComparisonOfSixFilesFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenComparisonOfSixFilesAgain(benchmark::State& state) { OpenAndPaint(state); }
BENCHMARK(BM_OpenComparisonOfSixFilesAgain)->Unit(benchmark::kMillisecond);

// A keystroke in a plan window (a digit typed into 世帯数 and taken back)
// until every window it changes has painted, first with no comparison open,
// then with 「計画の比較」 open on the window's plan and five files: the
// comparison is to cost no more than the keystroke itself.
void PressIn(QWidget& field, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &release);
  QApplication::processEvents();
}

void TypeInAPlanWindow(benchmark::State& state, bool compared) {
  const SixPlanFiles files;
  if (files.paths.size() != 6) return state.SkipWithError("the plan files were not written");
  std::unique_ptr<ui::Form1> main_window;
  OpenUntilFirstFrame([&] { main_window = ui::StartPlanWindow(); },
                      [&](const QWidget& painted) { return &painted == main_window.get(); });
  auto* units = main_window->findChild<QLineEdit*>("Text1(8)");
  if (units == nullptr) return state.SkipWithError("no field 世帯数");
  if (compared) {
    ui::ShowPlanComparison(*main_window);
    ui::ComparisonWindow* comparison = ui::PlanComparison();
    comparison->AddFiles(files.paths.mid(0, 5));
    QApplication::processEvents();
    if (comparison->Plans().size() != 6) return state.SkipWithError("not six plans compared");
    // Measured against the first file: the window's plan is not the one
    // every difference is taken from.
    comparison->MoveColumn(0, 5);
    QApplication::processEvents();
  }
  main_window->activateWindow();
  units->setFocus();
  units->end(false);
  const QString before = units->text();
  // The first keystrokes lay out what was only shown so far: a typing run
  // is measured from the next.
  for (int warm = 0; warm < 3; ++warm) {
    PressIn(*units, Qt::Key_1, "1");
    PressIn(*units, Qt::Key_Backspace, {});
  }
  for (auto _ : state) {
    PressIn(*units, Qt::Key_1, "1");
    PressIn(*units, Qt::Key_Backspace, {});
  }
  if (units->text() != before) state.SkipWithError("typing failed");
  if (compared) delete ui::PlanComparison();
}

// Registered first: the comparison, once made, stays for the program.
void BM_KeystrokeWithoutComparison(benchmark::State& state) { TypeInAPlanWindow(state, false); }
BENCHMARK(BM_KeystrokeWithoutComparison)->Unit(benchmark::kMillisecond);

void BM_KeystrokeWithComparisonOpen(benchmark::State& state) { TypeInAPlanWindow(state, true); }
BENCHMARK(BM_KeystrokeWithComparisonOpen)->Unit(benchmark::kMillisecond);

}  // namespace
