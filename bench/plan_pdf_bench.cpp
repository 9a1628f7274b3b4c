// Producing the PDF of the worked example, as 「PDFに保存…」 writes it.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "ui/plan_page.h"
#include "worked_example.h"

namespace {

// The sheet is filled and calculated once before the loop, so the time is that of SavePlanPdf
// alone; each pass writes to the same path.
void BM_SaveWorkedExamplePdf(benchmark::State& state) {
  plan::MemoryPlanSheet sheet;
  for (const auto& [field, text] : plan::testing::kWorkedExampleInputs) {
    sheet.SetInputText(field, text);
  }
  if (plan::CalculatePlan(sheet)) return state.SkipWithError("the worked example failed");
  QTemporaryDir folder;
  const QString path = folder.filePath("plan.pdf");
  for (auto _ : state) {
    // An empty text means the file was written. The fixed date keeps the printed page the same
    // from run to run.
    if (!ui::SavePlanPdf(path, sheet, {QDate(2026, 12, 20), true}).isEmpty()) {
      return state.SkipWithError("the PDF was not written");
    }
  }
}
BENCHMARK(BM_SaveWorkedExamplePdf)->Unit(benchmark::kMillisecond);

}  // namespace
