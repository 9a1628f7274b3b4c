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

MemoryPlanSheet WorkedExample(const Inputs& changes = {}) {
  MemoryPlanSheet sheet;
  for (const auto& [field, text] : testing::kWorkedExampleInputs) sheet.SetInputText(field, text);
  for (const auto& [field, text] : changes) sheet.SetInputText(field, text);
  return sheet;
}

// A plan without costs, taxes, fees or loan: its net income is its annual
// income, twelve times the monthly rent of its one unit.
MemoryPlanSheet IncomeOnly(const std::string& rent) {
  MemoryPlanSheet sheet;
  for (const int field : kInputFields) sheet.SetInputText(field, "0");
  sheet.SetInputText(5, rent);
  sheet.SetInputText(8, "1");
  sheet.SetInputText(26, "1");
  sheet.SetInputText(27, "1");
  return sheet;
}

std::vector<std::string> Results(const PlanSheet& sheet) {
  std::vector<std::string> results;
  for (int i = 1; i <= kResultFieldCount; ++i) results.push_back(sheet.ResultText(i));
  return results;
}

TEST(CalculatePlan, WorkedExampleFillsEveryField) {
  MemoryPlanSheet sheet = WorkedExample();
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  for (int i = 1; i <= kResultFieldCount; ++i) {
    EXPECT_EQ(sheet.ResultText(i), testing::kWorkedExampleResults[i - 1]) << "Lbl(" << i << ")";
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
  EXPECT_EQ(first.back(), "12174.");
}

TEST(CalculatePlan, CopiesTextsCharacterForCharacter) {
  MemoryPlanSheet sheet = WorkedExample({{1, " ５,000 "}});
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  EXPECT_EQ(sheet.ResultText(11), " ５,000 ");
  EXPECT_EQ(sheet.ResultText(12), "21.");
}

TEST(CalculatePlan, ManagementFeeRateIsFlooredToAWholePercent) {
  const auto fee = [](const std::string& rate) {
    MemoryPlanSheet sheet = WorkedExample({{23, rate}});
    EXPECT_EQ(CalculatePlan(sheet), std::nullopt);
    return sheet.ResultText(14);
  };
  EXPECT_EQ(fee("3"), "17.");  // 576 × 3 % = 17.28
  EXPECT_EQ(fee("3.9"), "17.");
  EXPECT_EQ(fee("4"), "23.");
}

TEST(CalculatePlan, MonthlyBalanceReadsRoundedTextsAndHalvesToEven) {
  // A loan of 120 over one year at a negligible rate repays 10 a month.
  const auto balance = [](const std::string& rent) {
    MemoryPlanSheet sheet = IncomeOnly(rent);
    sheet.SetInputText(25, "120");
    sheet.SetInputText(26, "0.0001");
    EXPECT_EQ(CalculatePlan(sheet), std::nullopt);
    EXPECT_EQ(sheet.ResultText(17), "10.");
    return sheet.ResultText(18);
  };
  EXPECT_EQ(balance("16.5"), "6.");
  EXPECT_EQ(balance("17.5"), "8.");
}

TEST(CalculatePlan, ValuesThatRoundToZeroReadBackAsZero) {
  MemoryPlanSheet sheet = IncomeOnly("-0.175");
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  EXPECT_EQ(sheet.ResultText(10), ".");
  EXPECT_EQ(sheet.ResultText(12), ".");
  EXPECT_EQ(sheet.ResultText(14), "-.");  // the negative rent times a rate of 0
  EXPECT_EQ(sheet.ResultText(15), ".");
  EXPECT_EQ(sheet.ResultText(50), "-2.1");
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

INSTANTIATE_TEST_SUITE_P(
    Plans, AccumulatedNetIncome,
    ::testing::Values(
        // A net income of 10.25 a year keeps one decimal, halves to even.
        TableCase{"0.854166666666667", {{50, "10.25"}, {56, "10.2"}, {57, "30.8"}}},
        // A negative year-5 total is floored downwards: -10.5 to -11.
        TableCase{"-0.175",
                  {{50, "-2.1"},
                   {52, "-2.1"},
                   {58, "-10.5"},
                   {59, "-21.5"},
                   {60, "-42.5"},
                   {61, "-63.5"}}},
        // A fractional year-5 total loses its fraction: 2099.5 to 2099.
        TableCase{
            "34.9916666666667",
            {{50, "419.9"}, {58, "2099.5"}, {59, "4198.5"}, {60, "8397.5"}, {61, "12596.5"}}}));

struct FailureCase {
  std::string name;
  Inputs changes;
  PlanFailure failure;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailingPlan : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingPlan, StopsAtItsStepAndLeavesLaterFieldsAlone) {
  MemoryPlanSheet sheet = WorkedExample(GetParam().changes);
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
                    {{1, ""}},
                    {2, 1, FieldRef{FieldArray::Text1, 1}, FailureKind::NotANumber}},
        FailureCase{"LetterInWorks",
                    {{2, "abc"}},
                    {2, 1, FieldRef{FieldArray::Text1, 2}, FailureKind::NotANumber}},
        FailureCase{
            "NoUnits", {{8, ""}}, {3, 2, FieldRef{FieldArray::Text1, 8}, FailureKind::NotANumber}},
        FailureCase{"ExponentInArea",
                    {{17, "1e999"}},
                    {13, 10, FieldRef{FieldArray::Text1, 17}, FailureKind::NotANumber}},
        FailureCase{"HugePrice",
                    {{18, std::string(400, '9')}},
                    {13, 10, FieldRef{FieldArray::Text1, 18}, FailureKind::Overflow}},
        FailureCase{"KanjiRate",
                    {{23, "五"}},
                    {17, 14, FieldRef{FieldArray::Text1, 23}, FailureKind::NotANumber}},
        FailureCase{
            "NoInterest",
            {{26, "0"}},
            {18, 15, std::nullopt, FailureKind::InvalidOperation, FieldRef{FieldArray::Text1, 26}}},
        FailureCase{
            "NoPeriod",
            {{27, "0"}},
            {18, 15, std::nullopt, FailureKind::DivisionByZero, FieldRef{FieldArray::Text1, 27}}},
        // Both zero: the period is named first.
        FailureCase{
            "NoInterestNoPeriod",
            {{26, "0"}, {27, "0"}},
            {18, 15, std::nullopt, FailureKind::InvalidOperation, FieldRef{FieldArray::Text1, 27}}},
        // Thirty thousand years of monthly interest overflow the power.
        FailureCase{"PeriodOverflowsThePower",
                    {{27, "30000"}},
                    {18, 15, std::nullopt, FailureKind::Overflow, FieldRef{FieldArray::Text1, 27}}},
        FailureCase{"NegativeBaseFractionalPower",
                    {{26, "-2400"}, {27, "0.01"}},
                    {18, 15, std::nullopt, FailureKind::InvalidOperation}},
        // The brackets add the construction cost and the works first: their
        // sum overflows before the negative expenses could bring it back.
        FailureCase{"CostBracketsOverflowFirst",
                    {{1, kDblMaxText}, {2, kDblMaxText}, {3, "-" + kDblMaxText}},
                    {2, 1, std::nullopt, FailureKind::Overflow}},
        // loan × r is taken times the power before the division by the power
        // less one: a loan near the largest double overflows there.
        FailureCase{"RepaymentNumeratorOverflows",
                    {{25, "1" + std::string(308, '0')}, {26, "1200"}, {27, "1"}},
                    {18, 15, std::nullopt, FailureKind::Overflow}},
        FailureCase{"CostSumOverflows",
                    {{1, kDblMaxText}, {2, kDblMaxText}},
                    {2, 1, std::nullopt, FailureKind::Overflow}},
        // Fifteen-digit rounding carries the rent past the largest double, so
        // its text no longer reads back.
        FailureCase{"RentTextBeyondRange",
                    {{5, kDblMaxText}, {8, "1"}},
                    {6, 5, FieldRef{FieldArray::Lbl, 2}, FailureKind::Overflow}},
        FailureCase{"FiveYearsOfIncomeOverflow",
                    {{5, "5" + std::string(306, '0')}, {8, "1"}},
                    {30, 58, std::nullopt, FailureKind::Overflow}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(CalculatePlan, FreshSheetFailsAtTheSecondStep) {
  MemoryPlanSheet sheet;
  sheet.SetInputText(1, "");
  sheet.SetInputText(2, "1");  // not read: the empty cost stops the step first
  const auto failure = CalculatePlan(sheet);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->step, 2);
  EXPECT_EQ(failure->unreadable, (FieldRef{FieldArray::Text1, 1}));
  // Step 1 copied the empty cost; nothing else was written.
  EXPECT_EQ(sheet.ResultText(11), "");
  MemoryPlanSheet marked;
  for (int i = 1; i <= kResultFieldCount; ++i) marked.SetResultText(i, "before");
  ASSERT_TRUE(CalculatePlan(marked));
  for (int i = 1; i <= kResultFieldCount; ++i) {
    EXPECT_EQ(marked.ResultText(i), i == 11 ? "" : "before") << "Lbl(" << i << ")";
  }
}

// Where another order of the brackets rounds differently, the written order
// holds: the land tax multiplies area and price, then 0.166, then 0.8, then
// 0.014; the net income subtracts one cost at a time.
TEST(CalculatePlan, BracketsDecideTheRounding) {
  const auto land_tax = [](const std::string& area, const std::string& price) {
    MemoryPlanSheet sheet = WorkedExample({{17, area}, {18, price}});
    EXPECT_EQ(CalculatePlan(sheet), std::nullopt);
    return sheet.ResultText(10);
  };
  EXPECT_EQ(land_tax("1250", "125"), "290.");    // 290.5 exactly, to the even 290
  EXPECT_EQ(land_tax("1125", "1250"), "2614.");  // 2614.5 exactly, to the even 2614

  // An annual income as large as the annual repayment: the written order
  // leaves the taxes as the net income; adding the costs first would lose
  // them in the repayment's rounding.
  MemoryPlanSheet sheet = WorkedExample({{25, "1" + std::string(21, '0')}, {23, "0"}});
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  sheet.SetInputText(5, sheet.ResultText(15));
  sheet.SetInputText(6, "0");
  sheet.SetInputText(7, "0");
  sheet.SetInputText(8, "1");
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  ASSERT_EQ(sheet.ResultText(20), sheet.ResultText(26));
  EXPECT_EQ(sheet.ResultText(50), "-27");  // land tax 6, building tax 21
  EXPECT_EQ(sheet.ResultText(52), "-48");  // land tax 6, building tax 42
}

}  // namespace
}  // namespace plan
