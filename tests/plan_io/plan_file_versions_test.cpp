// Every version of the plan file ever written opens and calculates as it
// did: a file of each version is kept among the fixtures.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "plan_io/plan_file.h"
#include "worked_example.h"

namespace plan {
namespace {

TEST(PlanFileVersions, Version1OpensAndCalculatesTheWorkedExample) {
  const auto read = ReadPlanFileAt(std::string(PLAN_FIXTURES) + "/plan-version-1.aplan");
  ASSERT_TRUE(std::holds_alternative<PlanFile>(read));
  const PlanFile& plan = std::get<PlanFile>(read);
  EXPECT_EQ(plan.name, "駅前の土地");
  MemoryPlanSheet sheet;
  for (const int field : kVersion1InputFields) sheet.SetInputText(field, plan.Text(field));
  ASSERT_FALSE(CalculatePlan(sheet).has_value());
  for (int index = 1; index <= kResultFieldCount; ++index) {
    EXPECT_EQ(sheet.ResultText(index), testing::WorkedExampleResult(index))
        << "Lbl(" << index << ")";
  }
}

}  // namespace
}  // namespace plan
