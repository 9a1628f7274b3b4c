// The plan calculation runs inside the click of the Calculate button: the
// whole plan should take a few microseconds.

#include <benchmark/benchmark.h>

#include "calc/calculate_plan.h"
#include "calc/inheritance_tax.h"
#include "calc/memory_plan_sheet.h"
#include "calc/number_text.h"
#include "calc/plan_indicators.h"
#include "calc/plan_projection.h"
#include "calc/stress_table.h"
#include "worked_example.h"

namespace {

void BM_CalculatePlan_WorkedExample(benchmark::State& state) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet();
  for (auto _ : state) {
    auto failure = plan::CalculatePlan(sheet);
    benchmark::DoNotOptimize(failure);
  }
}
BENCHMARK(BM_CalculatePlan_WorkedExample);

// What the investment figures add after a completed plan: the seven
// indicators and the sixteen stressed plans.
void BM_IndicatorsAndStressTable_WorkedExample(benchmark::State& state) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet();
  if (plan::CalculatePlan(sheet)) state.SkipWithError("the worked example failed");
  for (auto _ : state) {
    for (const plan::Indicator indicator : plan::kIndicators) {
      auto text = plan::IndicatorText(sheet, indicator);
      benchmark::DoNotOptimize(text);
    }
    auto cells = plan::CalculateStressTable(sheet);
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_IndicatorsAndStressTable_WorkedExample);

// The plan over the years, redrawn at every keystroke in an assumption: 35
// years and 360 monthly payments of the worked example, the tax by its
// tables (the default, argument 1) or at a flat rate (a file from before,
// argument 0).
void BM_ProjectPlan_WorkedExample(benchmark::State& state) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet();
  if (plan::CalculatePlan(sheet)) state.SkipWithError("the worked example failed");
  const plan::AssumptionTexts assumptions = state.range(0) == 1
                                                ? plan::DefaultAssumptionTexts()
                                                : plan::testing::OlderFileAssumptionTexts();
  for (auto _ : state) {
    auto projection = plan::ProjectPlan(sheet, assumptions);
    benchmark::DoNotOptimize(projection);
  }
}
BENCHMARK(BM_ProjectPlan_WorkedExample)->Arg(1)->Arg(0);

// The loan as banks lend it over the longest projection: 50 years, the
// rate half a point higher from year 4 and every three years after (the
// payment set again at each rise), 1,000 prepaid at the end of year 10 and
// the payment lowered over the months left. Under 10 µs.
void BM_ProjectPlan_RatePathAndPrepayment(benchmark::State& state) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet();
  if (plan::CalculatePlan(sheet)) state.SkipWithError("the worked example failed");
  plan::AssumptionTexts assumptions = plan::DefaultAssumptionTexts();
  const auto set = [&](plan::Assumption assumption, const char* text) {
    assumptions[plan::AssumptionPosition(assumption)] = text;
  };
  set(plan::Assumption::Years, "50");
  set(plan::Assumption::RateChangeYear, "4");
  set(plan::Assumption::RateRise, "0.5");
  set(plan::Assumption::RateRiseEvery, "3");
  set(plan::Assumption::Prepayment, "1000");
  set(plan::Assumption::PrepaymentYear, "10");
  set(plan::Assumption::PrepaymentMode, "2");
  for (auto _ : state) {
    auto projection = plan::ProjectPlan(sheet, assumptions);
    benchmark::DoNotOptimize(projection);
  }
}
BENCHMARK(BM_ProjectPlan_RatePathAndPrepayment);

// The inheritance-tax estimate with the projection it rests on (the tax by
// its tables), as an input of the estimate is typed: under 10 µs together.
void BM_EstimateInheritance_WorkedExample(benchmark::State& state) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet();
  if (plan::CalculatePlan(sheet)) state.SkipWithError("the worked example failed");
  const plan::AssumptionTexts assumptions = plan::DefaultAssumptionTexts();
  const plan::EstateInputTexts inputs = plan::DefaultEstateInputTexts();
  for (auto _ : state) {
    auto projection = plan::ProjectPlan(sheet, assumptions);
    auto estimate =
        plan::EstimateInheritance(sheet, std::get<plan::Projection>(projection), inputs);
    benchmark::DoNotOptimize(estimate);
  }
}
BENCHMARK(BM_EstimateInheritance_WorkedExample);

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : {"5000", "0.5", "2099.5", "12174.", "0.854166666666667"}) {
      auto parsed = plan::ParseNumber(text);
      benchmark::DoNotOptimize(parsed);
    }
  }
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_ParseNumber);

void BM_GeneralNumberText(benchmark::State& state) {
  double x = 19.756;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    auto text = plan::GeneralNumberText(x);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_GeneralNumberText);

void BM_RoundHalfEven(benchmark::State& state) {
  double x = 2099.45;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(plan::RoundHalfEven(x, 1));
  }
}
BENCHMARK(BM_RoundHalfEven);

void BM_PatternText(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  double x = 2099.45;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    auto text = plan::PatternText(x, decimals);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PatternText)->Arg(0)->Arg(1);

void BM_FloorInt(benchmark::State& state) {
  double x = -10.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(plan::FloorInt(x));
  }
}
BENCHMARK(BM_FloorInt);

}  // namespace
