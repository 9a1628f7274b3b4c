// Saving the worked example as 「PDFに保存…」 and 「Excel形式で保存…」 write it,
// with its figures.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "ui/outputs/plan_page.h"
#include "ui/outputs/plan_workbook.h"
#include "worked_example.h"

namespace {

using SaveFunction = QString (*)(const QString&, const plan::PlanSheet&, const ui::PageDetails&);

// Over the years: with the completed plan's texts, as the window saves a
// completed plan, the plan over the years and the estate drawn up and on
// their pages after the figures.
void SaveWorkedExample(benchmark::State& state, SaveFunction save, const char* name,
                       bool over_the_years = false) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet();
  if (plan::CalculatePlan(sheet)) return state.SkipWithError("the worked example failed");
  // With the figures, as a completed plan is saved: its second page or
  // worksheet.
  ui::PageDetails details{.printed_on = QDate(2026, 12, 20),
                          .plan_complete = true,
                          .figures = plan::FiguresOfCompletedPlan(sheet)};
  if (over_the_years) details.completed_sheet = sheet;
  QTemporaryDir folder;
  const QString path = folder.filePath(name);
  for (auto _ : state) {
    if (!save(path, sheet, details).isEmpty()) {
      return state.SkipWithError("the file was not written");
    }
  }
}

void BM_SaveWorkedExamplePdf(benchmark::State& state) {
  SaveWorkedExample(state, ui::SavePlanPdf, "plan.pdf");
}
BENCHMARK(BM_SaveWorkedExamplePdf)->Unit(benchmark::kMillisecond);

// The same with the pages of the plan over the years (its table and its
// chart) and the inheritance-tax estimate.
void BM_SaveWorkedExamplePdfOverTheYears(benchmark::State& state) {
  SaveWorkedExample(state, ui::SavePlanPdf, "plan.pdf", true);
}
BENCHMARK(BM_SaveWorkedExamplePdfOverTheYears)->Unit(benchmark::kMillisecond);

void BM_SaveWorkedExampleWorkbook(benchmark::State& state) {
  SaveWorkedExample(state, ui::SavePlanWorkbook, "plan.xlsx");
}
BENCHMARK(BM_SaveWorkedExampleWorkbook)->Unit(benchmark::kMillisecond);

// The same with the worksheets of the plan over the years (its table and
// its two charts) and the inheritance-tax estimate.
void BM_SaveWorkedExampleWorkbookOverTheYears(benchmark::State& state) {
  SaveWorkedExample(state, ui::SavePlanWorkbook, "plan.xlsx", true);
}
BENCHMARK(BM_SaveWorkedExampleWorkbookOverTheYears)->Unit(benchmark::kMillisecond);

}  // namespace
