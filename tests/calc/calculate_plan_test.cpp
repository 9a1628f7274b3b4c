#include "calc/calculate_plan.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/memory_plan_sheet.h"
#include "number_texts.h"
#include "worked_example.h"
#include "write_order.h"

namespace plan {
namespace {

using Inputs = std::vector<std::pair<int, std::string>>;

// A plan without costs, taxes, fees or loan: its net income is its annual
// income, twelve times the monthly rent of its one unit.
MemoryPlanSheet IncomeOnly(const std::string& rent) {
  MemoryPlanSheet sheet;
  for (const int field : kInputFields) sheet.SetInputText(field, "0");
  sheet.SetInputText(kRentPerUnit, rent);
  sheet.SetInputText(kUnits, "1");
  sheet.SetInputText(kInterestRate, "1");
  sheet.SetInputText(kRepaymentYears, "1");
  return sheet;
}

std::vector<std::string> Results(const PlanSheet& sheet) {
  std::vector<std::string> results;
  for (int i = 1; i <= kResultFieldCount; ++i) results.push_back(sheet.ResultText(i));
  return results;
}

TEST(CalculatePlan, WorkedExampleFillsEveryField) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet();
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  for (int i = 1; i <= kResultFieldCount; ++i) {
    EXPECT_EQ(sheet.ResultText(i), testing::WorkedExampleResult(i)) << "Lbl(" << i << ")";
  }
}

TEST(CalculatePlan, RerunWritesTheSameTexts) {
  MemoryPlanSheet sheet = IncomeOnly("-0.175");
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  for (const auto& [field, text] : testing::kWorkedExampleInputs) sheet.SetInputText(field, text);
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  const std::vector<std::string> first = Results(sheet);
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  EXPECT_EQ(Results(sheet), first);
  EXPECT_EQ(first.back(), testing::WorkedExampleResult(kYear30Accumulated));
}

TEST(CalculatePlan, CopiesTextsCharacterForCharacter) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet({{kConstructionCost, " ５,000 "}});
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  EXPECT_EQ(sheet.ResultText(kBuildingValue), " ５,000 ");
  EXPECT_EQ(sheet.ResultText(kHalvedBuildingTax), testing::WorkedExampleResult(kHalvedBuildingTax));
}

TEST(CalculatePlan, ManagementFeeRateIsFlooredToAWholePercent) {
  const auto fee = [](const std::string& rate) {
    MemoryPlanSheet sheet = testing::WorkedExampleSheet({{kManagementFeeRate, rate}});
    EXPECT_EQ(CalculatePlan(sheet), std::nullopt);
    return sheet.ResultText(kManagementFee);
  };
  EXPECT_EQ(fee("3"), "17.");  // 576 × 3 % = 17.28
  EXPECT_EQ(fee("3.9"), "17.");
  EXPECT_EQ(fee("4"), "23.");
}

TEST(CalculatePlan, MonthlyBalanceReadsRoundedTextsAndHalvesToEven) {
  // A loan of 120 over one year at a negligible rate repays 10 a month.
  const auto balance = [](const std::string& rent) {
    MemoryPlanSheet sheet = IncomeOnly(rent);
    sheet.SetInputText(kLoanAmount, "120");
    sheet.SetInputText(kInterestRate, "0.0001");
    EXPECT_EQ(CalculatePlan(sheet), std::nullopt);
    EXPECT_EQ(sheet.ResultText(kBalanceRepayment), "10.");
    return sheet.ResultText(kMonthlyBalance);
  };
  EXPECT_EQ(balance("16.5"), "6.");
  EXPECT_EQ(balance("17.5"), "8.");
}

TEST(CalculatePlan, ValuesThatRoundToZeroReadBackAsZero) {
  MemoryPlanSheet sheet = IncomeOnly("-0.175");
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  EXPECT_EQ(sheet.ResultText(kLandTax), ".");
  EXPECT_EQ(sheet.ResultText(kHalvedBuildingTax), ".");
  EXPECT_EQ(sheet.ResultText(kManagementFee), "-.");  // the negative rent times a rate of 0
  EXPECT_EQ(sheet.ResultText(kMonthlyRepayment), ".");
  EXPECT_EQ(sheet.ResultText(kYear1NetIncome), "-2.1");
}

struct TableCase {
  std::string rent;
  std::vector<std::pair<int, std::string>> expected;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << "rent " << c.rent; }

class AccumulatedNetIncome : public ::testing::TestWithParam<TableCase> {};

TEST_P(AccumulatedNetIncome, FollowsTheYearOneAndYearFiveNetIncome) {
  MemoryPlanSheet sheet = IncomeOnly(GetParam().rent);
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  for (const auto& [field, text] : GetParam().expected) {
    EXPECT_EQ(sheet.ResultText(field), text) << "Lbl(" << field << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, AccumulatedNetIncome,
                         ::testing::Values(
                             // A net income of 10.25 a year keeps one decimal, halves to even.
                             TableCase{"0.854166666666667",
                                       {{kYear1NetIncome, "10.25"},
                                        {kYear1Accumulated, "10.2"},
                                        {kYear3Accumulated, "30.8"}}},
                             // A negative year-5 total is floored downwards: -10.5 to -11.
                             TableCase{"-0.175",
                                       {{kYear1NetIncome, "-2.1"},
                                        {kYear5NetIncome, "-2.1"},
                                        {kYear5Accumulated, "-10.5"},
                                        {kYear10Accumulated, "-21.5"},
                                        {kYear20Accumulated, "-42.5"},
                                        {kYear30Accumulated, "-63.5"}}},
                             // A fractional year-5 total loses its fraction: 2099.5 to 2099.
                             TableCase{"34.9916666666667",
                                       {{kYear1NetIncome, "419.9"},
                                        {kYear5Accumulated, "2099.5"},
                                        {kYear10Accumulated, "4198.5"},
                                        {kYear20Accumulated, "8397.5"},
                                        {kYear30Accumulated, "12596.5"}}}));

struct FailureCase {
  std::string name;
  Inputs changes;
  PlanFailure failure;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailingPlan : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingPlan, StopsAtItsStepAndLeavesLaterFieldsAlone) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet(GetParam().changes);
  for (int i = 1; i <= kResultFieldCount; ++i) sheet.SetResultText(i, "stale");

  const auto failure = CalculatePlan(sheet);
  EXPECT_EQ(failure, GetParam().failure);

  // What the window greys out is exactly what the run left alone.
  std::vector<int> left_alone;
  for (int i = 1; i <= kResultFieldCount; ++i) {
    if (sheet.ResultText(i) == "stale") left_alone.push_back(i);
  }
  ASSERT_TRUE(failure);
  EXPECT_EQ(ResultsNotWritten(*failure), left_alone);

  bool reached = false;
  for (const auto& [step, field] : testing::WriteOrder()) {
    reached = reached || field == GetParam().failure.field;
    if (field == GetParam().failure.field) {
      EXPECT_EQ(step, GetParam().failure.step);
    }
    if (reached) {
      EXPECT_EQ(sheet.ResultText(field), "stale") << "Lbl(" << field << ") was written";
    } else {
      EXPECT_NE(sheet.ResultText(field), "stale") << "Lbl(" << field << ") was not written";
    }
  }
}

const std::string kDblMaxText(testing::kLargestDoubleText);

INSTANTIATE_TEST_SUITE_P(
    Inputs, FailingPlan,
    ::testing::Values(
        FailureCase{"EmptyCost",
                    {{kConstructionCost, ""}},
                    {2, kTotalBuildingCost, FieldRef{FieldArray::Text1, kConstructionCost},
                     FailureKind::NotANumber}},
        FailureCase{"LetterInWorks",
                    {{kAncillaryWorks, "abc"}},
                    {2, kTotalBuildingCost, FieldRef{FieldArray::Text1, kAncillaryWorks},
                     FailureKind::NotANumber}},
        FailureCase{
            "NoUnits",
            {{kUnits, ""}},
            {3, kMonthlyRent, FieldRef{FieldArray::Text1, kUnits}, FailureKind::NotANumber}},
        FailureCase{
            "ExponentInArea",
            {{kLandArea, "1e999"}},
            {13, kLandTax, FieldRef{FieldArray::Text1, kLandArea}, FailureKind::NotANumber}},
        FailureCase{
            "HugePrice",
            {{kLandPricePerTsubo, std::string(400, '9')}},
            {13, kLandTax, FieldRef{FieldArray::Text1, kLandPricePerTsubo}, FailureKind::Overflow}},
        FailureCase{"KanjiRate",
                    {{kManagementFeeRate, "五"}},
                    {17, kManagementFee, FieldRef{FieldArray::Text1, kManagementFeeRate},
                     FailureKind::NotANumber}},
        FailureCase{"NoInterest",
                    {{kInterestRate, "0"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::InvalidOperation,
                     FieldRef{FieldArray::Text1, kInterestRate}}},
        FailureCase{"NoPeriod",
                    {{kRepaymentYears, "0"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::DivisionByZero,
                     FieldRef{FieldArray::Text1, kRepaymentYears}}},
        // Both zero: the period is named first.
        FailureCase{"NoInterestNoPeriod",
                    {{kInterestRate, "0"}, {kRepaymentYears, "0"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::InvalidOperation,
                     FieldRef{FieldArray::Text1, kRepaymentYears}}},
        // Thirty thousand years of monthly interest overflow the power.
        FailureCase{"PeriodOverflowsThePower",
                    {{kRepaymentYears, "30000"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::Overflow,
                     FieldRef{FieldArray::Text1, kRepaymentYears}}},
        // The power's overflow is blamed on the rate when even fifty years
        // at that rate overflow it, else on the period.
        FailureCase{"RateOverflowsThePower",
                    {{kInterestRate, "7500"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::Overflow,
                     FieldRef{FieldArray::Text1, kInterestRate}}},
        FailureCase{"RateAndPeriodOverflowThePower",
                    {{kInterestRate, "7500"}, {kRepaymentYears, "30000"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::Overflow,
                     FieldRef{FieldArray::Text1, kInterestRate}}},
        // 100 % a year is absurd but fits fifty years: the period is at fault.
        FailureCase{"HighRateLongPeriodOverflowThePower",
                    {{kInterestRate, "100"}, {kRepaymentYears, "10000"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::Overflow,
                     FieldRef{FieldArray::Text1, kRepaymentYears}}},
        // A negative period takes the power below one towards infinity: fifty
        // years back at a rate near -100 % a month overflow it already.
        FailureCase{"NegativeRateAndPeriodOverflowThePower",
                    {{kInterestRate, "-1199.99"}, {kRepaymentYears, "-50"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::Overflow,
                     FieldRef{FieldArray::Text1, kInterestRate}}},
        FailureCase{"NegativePeriodOverflowsThePower",
                    {{kInterestRate, "-100"}, {kRepaymentYears, "-10000"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::Overflow,
                     FieldRef{FieldArray::Text1, kRepaymentYears}}},
        FailureCase{"NegativeBaseFractionalPower",
                    {{kInterestRate, "-2400"}, {kRepaymentYears, "0.01"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::InvalidOperation}},
        // The brackets add the construction cost and the works first: their
        // sum overflows before the negative expenses could bring it back.
        FailureCase{"CostBracketsOverflowFirst",
                    {{kConstructionCost, kDblMaxText},
                     {kAncillaryWorks, kDblMaxText},
                     {kOtherExpenses, "-" + kDblMaxText}},
                    {2, kTotalBuildingCost, std::nullopt, FailureKind::Overflow}},
        // loan × r is taken times the power before the division by the power
        // less one: a loan near the largest double overflows there.
        FailureCase{"RepaymentNumeratorOverflows",
                    {{kLoanAmount, "1" + std::string(308, '0')},
                     {kInterestRate, "1200"},
                     {kRepaymentYears, "1"}},
                    {18, kMonthlyRepayment, std::nullopt, FailureKind::Overflow}},
        FailureCase{"CostSumOverflows",
                    {{kConstructionCost, kDblMaxText}, {kAncillaryWorks, kDblMaxText}},
                    {2, kTotalBuildingCost, std::nullopt, FailureKind::Overflow}},
        // Fifteen-digit rounding carries the rent past the largest double, so
        // its text no longer reads back.
        FailureCase{
            "RentTextBeyondRange",
            {{kRentPerUnit, kDblMaxText}, {kUnits, "1"}},
            {6, kMonthlyIncome, FieldRef{FieldArray::Lbl, kMonthlyRent}, FailureKind::Overflow}},
        FailureCase{"FiveYearsOfIncomeOverflow",
                    {{kRentPerUnit, "5" + std::string(306, '0')}, {kUnits, "1"}},
                    {30, kYear5Accumulated, std::nullopt, FailureKind::Overflow}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(CalculatePlan, FreshSheetFailsAtTheSecondStep) {
  MemoryPlanSheet sheet;
  sheet.SetInputText(kConstructionCost, "");
  sheet.SetInputText(kAncillaryWorks, "1");  // not read: the empty cost stops the step first
  const auto failure = CalculatePlan(sheet);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->step, 2);
  EXPECT_EQ(failure->unreadable, (FieldRef{FieldArray::Text1, kConstructionCost}));
  // Step 1 copied the empty cost; nothing else was written.
  EXPECT_EQ(sheet.ResultText(kBuildingValue), "");
  MemoryPlanSheet marked;
  for (int i = 1; i <= kResultFieldCount; ++i) marked.SetResultText(i, "before");
  ASSERT_TRUE(CalculatePlan(marked));
  for (int i = 1; i <= kResultFieldCount; ++i) {
    EXPECT_EQ(marked.ResultText(i), i == kBuildingValue ? "" : "before") << "Lbl(" << i << ")";
  }
}

// Where another order of the brackets rounds differently, the written order
// holds: the land tax multiplies area and price, then 0.166, then 0.8, then
// 0.014; the net income subtracts one cost at a time.
TEST(CalculatePlan, BracketsDecideTheRounding) {
  const auto land_tax = [](const std::string& area, const std::string& price) {
    MemoryPlanSheet sheet =
        testing::WorkedExampleSheet({{kLandArea, area}, {kLandPricePerTsubo, price}});
    EXPECT_EQ(CalculatePlan(sheet), std::nullopt);
    return sheet.ResultText(kLandTax);
  };
  EXPECT_EQ(land_tax("1250", "125"), "290.");    // 290.5 exactly, to the even 290
  EXPECT_EQ(land_tax("1125", "1250"), "2614.");  // 2614.5 exactly, to the even 2614

  // An annual income as large as the annual repayment: the written order
  // leaves the taxes as the net income; adding the costs first would lose
  // them in the repayment's rounding.
  MemoryPlanSheet sheet = testing::WorkedExampleSheet(
      {{kLoanAmount, "1" + std::string(21, '0')}, {kManagementFeeRate, "0"}});
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  sheet.SetInputText(kRentPerUnit, sheet.ResultText(kMonthlyRepayment));
  sheet.SetInputText(kChargePerUnit, "0");
  sheet.SetInputText(kParkingPerUnit, "0");
  sheet.SetInputText(kUnits, "1");
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  ASSERT_EQ(sheet.ResultText(kYear1Income), sheet.ResultText(kYear1Repayment));
  EXPECT_EQ(sheet.ResultText(kYear1NetIncome), "-27");  // land tax 6, building tax 21
  EXPECT_EQ(sheet.ResultText(kYear5NetIncome), "-48");  // land tax 6, building tax 42
}

}  // namespace
}  // namespace plan
