// The figures taken once when a plan completes, which every place that
// shows them reads.

#include "calc/plan_figures.h"

#include <gtest/gtest.h>

#include <optional>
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
    EXPECT_EQ(figures.indicator_texts[i], std::string(testing::kWorkedExampleIndicators[i])) << i;
  }
  ASSERT_EQ(figures.stress_cells.size(), testing::kWorkedExampleStressTable.size());
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    EXPECT_EQ(figures.stress_cells[i].text, std::string(testing::kWorkedExampleStressTable[i]))
        << i;
  }
}

// A figure without a value is nothing, for the wording to show: an
// indicator that divides by zero, a stress cell whose plan failed.
TEST(PlanFigures, WithoutAValue) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet(testing::kNoValueChanges);
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  const PlanFigures figures = FiguresOfCompletedPlan(sheet);
  EXPECT_EQ(std::vector(figures.indicator_texts.begin(), figures.indicator_texts.end()),
            testing::kNoValueIndicators);
  std::vector<std::optional<std::string>> stress;
  for (const StressCell& cell : figures.stress_cells) {
    stress.push_back(cell.text);
    EXPECT_EQ(cell.text.has_value(), !cell.failure.has_value());
  }
  EXPECT_EQ(stress, testing::kNoValueStressTable);
}

}  // namespace
}  // namespace plan
