// The figures taken once when a plan completes, which every place that
// shows them reads.

#include "calc/plan_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculate_plan.h"
#include "worked_example.h"

namespace plan {
namespace {

TEST(PlanFigures, WorkedExample) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet();
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  const PlanFigures figures = FiguresOfCompletedPlan(sheet);
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    EXPECT_EQ(figures.indicator_texts[i], testing::kWorkedExampleIndicators[i]) << i;
  }
  ASSERT_EQ(figures.stress_cells.size(), testing::kWorkedExampleStressTable.size());
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    EXPECT_EQ(figures.stress_cells[i].text, testing::kWorkedExampleStressTable[i]) << i;
  }
}

}  // namespace
}  // namespace plan
