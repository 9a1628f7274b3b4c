// Every version of the plan file ever written opens and calculates as it
// did: a file of each version is kept among the fixtures.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "calc/plan_projection.h"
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

// The further inputs a fixture holds, by key; every other one must read as
// its row says a file from before it reads, and that is the row's own
// version's business: a file older than an input never holds it.
void ExpectFurther(const PlanFile& plan, int version,
                   const std::map<std::string_view, std::string_view>& held) {
  for (std::size_t position = 0; position < kFurtherInputCount; ++position) {
    const FurtherInputRow& row = kFurtherInputRows[position];
    SCOPED_TRACE(std::string(row.key));
    const auto found = held.find(row.key);
    if (row.since_version > version) {
      EXPECT_EQ(found, held.end()) << "newer than the file";
    }
    EXPECT_EQ(FurtherInputText(plan.further, position),
              found == held.end() ? row.older_text : found->second);
    EXPECT_EQ(plan.further_held[position], found != held.end());
  }
}

TEST(PlanFileVersions, Version1OpensWithWhatOlderFilesReadForWhatCameLater) {
  ExpectFurther(ReadFixture(1), 1, {});
}

// Version 2 added the assumptions of the projection; the fixtures of it
// and of later versions hold these.
const std::map<std::string_view, std::string_view> kFixtureAssumptions = {
    {"Years", "30"},        {"Vacancy", "10"},          {"RentDecline", "0.5"},
    {"MajorRepair", "300"}, {"MajorRepairCycle", "12"}, {"UsefulLife", "47"},
    {"TaxRate", "20"},
};

TEST(PlanFileVersions, Version2KeepsItsAssumptions) {
  ExpectFurther(ReadFixture(2), 2, kFixtureAssumptions);
}

// Version 3 added the figures of the estate; the fixtures of it and of
// later versions hold these.
std::map<std::string_view, std::string_view> Version3Held() {
  auto held = kFixtureAssumptions;
  held.insert({{"OtherAssets", "20000"},
               {"Spouse", "0"},
               {"Children", "3"},
               {"RoadPriceRatio", "75"},
               {"LeaseholdRatio", "50"},
               {"LetRatio", "90"},
               {"SmallLotRelief", "1"}});
  return held;
}

TEST(PlanFileVersions, Version3KeepsTheEstate) { ExpectFurther(ReadFixture(3), 3, Version3Held()); }

// Version 4 added the building's parts and the tax by its tables, and the
// estate's switches of the relief's three years, the valuation of a new
// building and group credit life, each set against its default; the
// fixtures of it and of later versions hold these.
std::map<std::string_view, std::string_view> Version4Held() {
  auto held = Version3Held();
  held.insert({{"BuildingTaxReliefYears", "5"},
               {"EquipmentShare", "30"},
               {"EquipmentLife", "10"},
               {"TaxMethod", "1"},
               {"OtherIncome", "500"},
               {"LendingOver3Years", "1"},
               {"RecentValuation", "0"},
               {"GroupCreditLife", "1"}});
  return held;
}

TEST(PlanFileVersions, Version4KeepsThePartsTheTaxAndTheEstatesSwitches) {
  ExpectFurther(ReadFixture(4), 4, Version4Held());
}

// Version 5 added the loan as banks lend it.
TEST(PlanFileVersions, Version5KeepsTheLoan) {
  auto held = Version4Held();
  held.insert({{"RepaymentMethod", "2"},
               {"RateChangeYear", "6"},
               {"RateRise", "0.5"},
               {"RateRiseEvery", "5"},
               {"Prepayment", "800"},
               {"PrepaymentYear", "12"},
               {"PrepaymentMode", "2"}});
  ExpectFurther(ReadFixture(5), 5, held);
}

// The projection of a fixture's plan, as it opens.
Projection ProjectionOfFixture(int version) {
  const PlanFile plan = ReadFixture(version);
  MemoryPlanSheet sheet;
  for (const int field : kVersion1InputFields) sheet.SetInputText(field, plan.Text(field));
  EXPECT_FALSE(CalculatePlan(sheet).has_value());
  auto outcome = ProjectPlan(sheet, plan.further.assumptions);
  if (!std::holds_alternative<Projection>(outcome)) {
    ADD_FAILURE() << "no projection";
    return {};
  }
  return std::get<Projection>(std::move(outcome));
}

// A file from before the loan as banks lend it opens at one rate by level
// payments, and keeps the figures it was saved with; one of version 5
// keeps its rate path, its equal principal and its prepayment.
TEST(PlanFileVersions, EachVersionKeepsItsLoan) {
  const Projection older = ProjectionOfFixture(4);
  ASSERT_EQ(older.years.size(), 30u);
  EXPECT_EQ(ProjectionFigureText(older.years[9][ProjectionColumn::LoanBalance]), "3728.2");
  EXPECT_EQ(ProjectionFigureText(older.years[29][ProjectionColumn::Cumulative]), "5480.9");
  EXPECT_EQ(ProjectionCellText(ProjectionColumn::Rate, older.years[29][ProjectionColumn::Rate]),
            "2.5");
  EXPECT_EQ(older.loan_end_year, 30);
  EXPECT_EQ(ProjectionFigureText(older.total_interest), "2112.2");

  const Projection newer = ProjectionOfFixture(5);
  ASSERT_EQ(newer.years.size(), 30u);
  // 5000 / 360 of principal a month; 144 months and the prepayment off.
  EXPECT_EQ(ProjectionFigureText(newer.years[0][ProjectionColumn::Repayment]), "289.8");
  EXPECT_EQ(ProjectionCellText(ProjectionColumn::Rate, newer.years[10][ProjectionColumn::Rate]),
            "3.5");
  EXPECT_EQ(ProjectionFigureText(newer.years[11][ProjectionColumn::Prepayment]), "800.0");
  EXPECT_EQ(ProjectionFigureText(newer.years[11][ProjectionColumn::LoanBalance]), "2200.0");
  EXPECT_EQ(ProjectionFigureText(newer.years[29][ProjectionColumn::Cumulative]), "5444.5");
  EXPECT_EQ(ProjectionFigureText(newer.total_interest), "2163.4");
}

// A file from before the tax by its tables keeps the figures it was saved
// with: the whole building over its 47 years, 20 % of the taxable income
// (as the program that saved it figured them).
TEST(PlanFileVersions, Version3KeepsItsProjection) {
  const PlanFile plan = ReadFixture(3);
  MemoryPlanSheet sheet;
  for (const int field : kVersion1InputFields) sheet.SetInputText(field, plan.Text(field));
  ASSERT_FALSE(CalculatePlan(sheet).has_value());
  const auto outcome = ProjectPlan(sheet, plan.further.assumptions);
  ASSERT_TRUE(std::holds_alternative<Projection>(outcome));
  const Projection& projection = std::get<Projection>(outcome);
  ASSERT_EQ(projection.years.size(), 30u);
  const auto shown = [&](int t, ProjectionColumn column) {
    return ProjectionFigureText(projection.years[static_cast<std::size_t>(t - 1)][column]);
  };
  EXPECT_EQ(shown(1, ProjectionColumn::Depreciation), "123.4");
  EXPECT_EQ(shown(1, ProjectionColumn::TaxableIncome), "347.8");
  EXPECT_EQ(shown(1, ProjectionColumn::IncomeTax), "69.6");
  EXPECT_EQ(shown(4, ProjectionColumn::BuildingTax), "42.0");
  EXPECT_EQ(shown(30, ProjectionColumn::Cumulative), "6361.4");
  EXPECT_EQ(projection.dead_cross_year, 5);
}

// The newest version is the one written, and every version up to it has
// its fixture: a new version needs one.
TEST(PlanFileVersions, EachVersionHasItsFixture) {
  for (int version = 1; version <= kPlanFileVersion; ++version) {
    const std::string path =
        std::string(PLAN_FIXTURES) + "/plan-version-" + std::to_string(version) + ".aplan";
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  }
  const PlanFile plan = ReadFixture(kPlanFileVersion);
  EXPECT_EQ(PlanFileText(plan).substr(0, kPlanFileHeader.size()), kPlanFileHeader);
}

}  // namespace
}  // namespace plan
