// Saving the worked example as 「PDFに保存…」 and 「Excel形式で保存…」 write it,
// with its figures.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "ui/plan_page.h"
#include "ui/plan_workbook.h"
#include "worked_example.h"

namespace {

using SaveFunction = QString (*)(const QString&, const plan::PlanSheet&, const ui::PageDetails&);

void SaveWorkedExample(benchmark::State& state, SaveFunction save, const char* name) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet();
  if (plan::CalculatePlan(sheet)) return state.SkipWithError("the worked example failed");
  // With the figures, as a completed plan is saved: its second page or
  // worksheet.
  const ui::PageDetails details{.printed_on = QDate(2026, 12, 20),
                                .plan_complete = true,
                                .figures = plan::FiguresOfCompletedPlan(sheet)};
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

void BM_SaveWorkedExampleWorkbook(benchmark::State& state) {
  SaveWorkedExample(state, ui::SavePlanWorkbook, "plan.xlsx");
}
BENCHMARK(BM_SaveWorkedExampleWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
