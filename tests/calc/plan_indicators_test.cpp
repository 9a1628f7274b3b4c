#include "calc/plan_indicators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "worked_example.h"

namespace plan {
namespace {

using Texts = std::vector<std::pair<int, std::string>>;

// The worked example's completed sheet, with some texts replaced.
MemoryPlanSheet CompletedExample(const Texts& results = {}, const Texts& inputs = {}) {
  MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  for (const auto& [field, text] : results) sheet.SetResultText(field, text);
  for (const auto& [field, text] : inputs) sheet.SetInputText(field, text);
  return sheet;
}

std::vector<std::optional<std::string>> IndicatorTexts(const PlanSheet& sheet) {
  std::vector<std::optional<std::string>> texts;
  for (const Indicator indicator : kIndicators) texts.push_back(IndicatorText(sheet, indicator));
  return texts;
}

TEST(PlanIndicators, WorkedExample) {
  const std::vector<std::optional<std::string>> expected(testing::kWorkedExampleIndicators.begin(),
                                                         testing::kWorkedExampleIndicators.end());
  EXPECT_EQ(IndicatorTexts(CompletedExample()), expected);

  MemoryPlanSheet calculated = testing::WorkedExampleSheet();
  ASSERT_EQ(CalculatePlan(calculated), std::nullopt);
  EXPECT_EQ(IndicatorTexts(calculated), expected);
}

TEST(PlanIndicators, KeysAsPlanCalcPrintsThem) {
  std::vector<std::string_view> keys;
  for (const Indicator indicator : kIndicators) keys.push_back(IndicatorKey(indicator));
  EXPECT_EQ(keys, (std::vector<std::string_view>{
                      "GrossYield", "NetYieldYears1to3", "NetYieldFromYear4", "RepaymentRatio",
                      "DebtServiceCoverage", "BreakEvenOccupancy", "OwnFunds"}));
}

// The fields each indicator reads, and no others: the one statement of it
// that the test below holds the indicators to.
const std::vector<std::pair<Indicator, std::vector<FieldRef>>> kFieldsRead = {
    {Indicator::GrossYield, {Out(kAnnualIncome), Out(kTotalBuildingCost)}},
    {Indicator::NetYieldYears1to3,
     {Out(kYear1Income), Out(kYear1LandTax), Out(kYear1BuildingTax), Out(kYear1ManagementFee),
      Out(kTotalBuildingCost)}},
    {Indicator::NetYieldFromYear4,
     {Out(kYear5Income), Out(kYear5LandTax), Out(kYear5BuildingTax), Out(kYear5ManagementFee),
      Out(kTotalBuildingCost)}},
    {Indicator::RepaymentRatio, {Out(kYear1Repayment), Out(kYear1Income)}},
    {Indicator::DebtServiceCoverage,
     {Out(kYear5Income), Out(kYear5LandTax), Out(kYear5BuildingTax), Out(kYear5ManagementFee),
      Out(kYear5Repayment)}},
    {Indicator::BreakEvenOccupancy,
     {Out(kYear5Repayment), Out(kYear5LandTax), Out(kYear5BuildingTax), Out(kYear5Income),
      Out(kYear5ManagementFee)}},
    {Indicator::OwnFunds, {Out(kTotalBuildingCost), In(kLoanAmount)}},
};

// Every field of the sheet, the inputs then the results.
std::vector<FieldRef> EveryField() {
  std::vector<FieldRef> fields;
  for (const int field : kInputFields) fields.push_back(In(field));
  for (int field = 1; field <= kResultFieldCount; ++field) fields.push_back(Out(field));
  return fields;
}

// The indicators whose text changes when one field of the completed worked
// example is changed, to a text that does not read and to another number.
TEST(PlanIndicators, ReadTheFieldsTheirTableNamesAndNoOthers) {
  std::vector<Indicator> listed;
  for (const auto& [indicator, fields] : kFieldsRead) listed.push_back(indicator);
  ASSERT_EQ(listed, std::vector<Indicator>(kIndicators.begin(), kIndicators.end()));
  const MemoryPlanSheet completed = CompletedExample();
  const auto before = IndicatorTexts(completed);
  for (const FieldRef field : EveryField()) {
    std::vector<std::string_view> expected;
    for (const auto& [indicator, fields] : kFieldsRead) {
      if (std::ranges::find(fields, field) != fields.end()) {
        expected.push_back(IndicatorKey(indicator));
      }
    }
    for (const char* text : {"unread", "9999"}) {
      MemoryPlanSheet changed = completed;
      if (field.array == FieldArray::Text1) {
        changed.SetInputText(field.index, text);
      } else {
        changed.SetResultText(field.index, text);
      }
      const auto after = IndicatorTexts(changed);
      std::vector<std::string_view> moved;
      for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        if (after[i] != before[i]) moved.push_back(IndicatorKey(kIndicators[i]));
      }
      EXPECT_EQ(moved, expected) << FieldName(field) << "=" << text;
    }
  }
}

struct IndicatorCase {
  std::string name;
  Texts results;
  Texts inputs;
  Indicator indicator;
  std::optional<std::string> text;  // nothing: the figure has no value
};
void PrintTo(const IndicatorCase& c, std::ostream* os) { *os << c.name; }

class IndicatorOf : public ::testing::TestWithParam<IndicatorCase> {};

TEST_P(IndicatorOf, ChangedSheet) {
  const IndicatorCase& c = GetParam();
  EXPECT_EQ(IndicatorText(CompletedExample(c.results, c.inputs), c.indicator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, IndicatorOf,
    ::testing::Values(
        // A plan that costs nothing has no yield: a division by zero.
        IndicatorCase{"NoCostNoGrossYield", {{1, "0"}}, {}, Indicator::GrossYield, std::nullopt},
        IndicatorCase{
            "NoCostNoNetYield", {{1, "0"}}, {}, Indicator::NetYieldFromYear4, std::nullopt},
        // Without a loan the coverage divides by a repayment of zero.
        IndicatorCase{
            "NoRepaymentNoCoverage", {{28, "0"}}, {}, Indicator::DebtServiceCoverage, std::nullopt},
        IndicatorCase{"NoRepaymentRatioZero", {{26, "0"}}, {}, Indicator::RepaymentRatio, "0.00%"},
        // The fee eats the income: 0 / 0 is no value either.
        IndicatorCase{"IncomeAllFee",
                      {{46, "720"}, {28, "0"}, {34, "0"}, {40, "0"}},
                      {},
                      Indicator::BreakEvenOccupancy,
                      std::nullopt},
        // A management fee of 1152 (200 %): (720 − 6 − 21 − 1152) / 5800 is
        // −7.913…%; (720 − 6 − 42 − 1152) / 240 is −2.
        IndicatorCase{"NegativeYield", {{44, "1152."}}, {}, Indicator::NetYieldYears1to3, "-7.91%"},
        IndicatorCase{
            "NegativeCoverage", {{46, "1152."}}, {}, Indicator::DebtServiceCoverage, "-2.00"},
        // (76.99 − 6 − 42 − 29) / 5800 × 100 is −0.00017…: no minus sign.
        IndicatorCase{
            "RoundsToMinusZero", {{22, "76.99"}}, {}, Indicator::NetYieldFromYear4, "0.00%"},
        IndicatorCase{"CoverageRoundsToMinusZero",
                      {{22, "76.99"}},
                      {},
                      Indicator::DebtServiceCoverage,
                      "0.00"},
        // An exact half at the second decimal goes to the even neighbour:
        // 643 / 5144 is 0.125, 11 / 8 is 1.375.
        IndicatorCase{"HalfToEvenDown", {{28, "5144"}}, {}, Indicator::DebtServiceCoverage, "0.12"},
        IndicatorCase{"HalfToEvenUp",
                      {{22, "11"}, {34, "0"}, {40, "0"}, {46, "0"}, {28, "8"}},
                      {},
                      Indicator::DebtServiceCoverage,
                      "1.38"},
        // A digitless pattern text reads as zero, as the steps read it.
        IndicatorCase{"DigitlessTaxIsZero",
                      {{32, "."}, {38, "."}, {44, "-."}},
                      {},
                      Indicator::NetYieldYears1to3,
                      "12.41%"},
        // A result that does not read back has no indicator.
        IndicatorCase{"UnreadableIncome", {{9, ""}}, {}, Indicator::GrossYield, std::nullopt},
        IndicatorCase{
            "UnreadableFee", {{44, "stale"}}, {}, Indicator::NetYieldYears1to3, std::nullopt},
        // Very large values in full, no exponent; beyond a double, none.
        IndicatorCase{"LargeYieldInFull",
                      {{1, "1"}, {9, "100000000000000000000"}},
                      {},
                      Indicator::GrossYield,
                      "10000000000000000000000.00%"},
        IndicatorCase{"YieldBeyondADouble",
                      {{1, "0.001"}, {9, "1" + std::string(306, '0')}},
                      {},
                      Indicator::GrossYield,
                      std::nullopt},
        // The own funds read the loan as typed.
        IndicatorCase{"OwnFundsGroupedLoan", {}, {{25, " ５,000 "}}, Indicator::OwnFunds, "800"},
        IndicatorCase{"OwnFundsNegative", {}, {{25, "6000.5"}}, Indicator::OwnFunds, "-200.5"},
        IndicatorCase{
            "OwnFundsUnreadableLoan", {}, {{25, "abc"}}, Indicator::OwnFunds, std::nullopt}),
    [](const ::testing::TestParamInfo<IndicatorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace plan
