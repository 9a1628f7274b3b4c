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

// A fixture read, and its worked example calculated as it always was.
PlanFile ReadFixture(int version) {
  const std::string path =
      std::string(PLAN_FIXTURES) + "/plan-version-" + std::to_string(version) + ".aplan";
  auto read = ReadPlanFileAt(path);
  if (!std::holds_alternative<PlanFile>(read)) {
    ADD_FAILURE() << path << " does not open";
    return {};
  }
  PlanFile plan = std::get<PlanFile>(std::move(read));
  EXPECT_EQ(plan.name, "駅前の土地");
  MemoryPlanSheet sheet;
  for (const int field : kVersion1InputFields) sheet.SetInputText(field, plan.Text(field));
  EXPECT_FALSE(CalculatePlan(sheet).has_value());
  for (int index = 1; index <= kResultFieldCount; ++index) {
    EXPECT_EQ(sheet.ResultText(index), testing::WorkedExampleResult(index))
        << "Lbl(" << index << ")";
  }
  return plan;
}

TEST(PlanFileVersions, Version1OpensWithTheDefaultsOfWhatCameLater) {
  const PlanFile plan = ReadFixture(1);
  EXPECT_EQ(plan.further, FurtherInputs{});
}

// Version 2 added the assumptions of the projection.
TEST(PlanFileVersions, Version2KeepsItsAssumptions) {
  const PlanFile plan = ReadFixture(2);
  AssumptionTexts expected = {"30", "10", "0.5", "300", "12", "47", "20"};
  EXPECT_EQ(plan.further.assumptions, expected);
  EXPECT_EQ(plan.further.estate, DefaultEstateInputTexts());
}

// Version 3 added the figures of the estate.
TEST(PlanFileVersions, Version3KeepsTheEstate) {
  const PlanFile plan = ReadFixture(3);
  EstateInputTexts expected = {"20000", "0", "3", "75", "50", "90", "1"};
  EXPECT_EQ(plan.further.estate, expected);
  EXPECT_EQ(plan.further.assumptions[AssumptionPosition(Assumption::Vacancy)], "10");
}

// The newest version is the one written: a new version needs its fixture.
TEST(PlanFileVersions, EachVersionHasItsFixture) {
  EXPECT_EQ(kPlanFileVersion, 3);
  const PlanFile plan = ReadFixture(kPlanFileVersion);
  EXPECT_EQ(PlanFileText(plan).substr(0, kPlanFileHeader.size()), kPlanFileHeader);
}

}  // namespace
}  // namespace plan
