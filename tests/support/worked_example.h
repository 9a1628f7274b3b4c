#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/memory_plan_sheet.h"
#include "calc/plan_fields.h"
#include "calc/plan_indicators.h"
#include "calc/plan_projection.h"
#include "calc/stress_table.h"

namespace plan::testing {

// The one worked example the tests, fuzz targets and benchmarks share: a
// building of 5,000 (10,000 yen) with 8 units at a rent of 6, financed by a
// loan of 5,000 at 2.5 % over 30 years, and the plan it gives.
inline constexpr auto kWorkedExampleInputs = std::to_array<std::pair<int, std::string_view>>({
    {kConstructionCost, "5000"},
    {kAncillaryWorks, "500"},
    {kOtherExpenses, "300"},
    {kRentPerUnit, "6"},
    {kChargePerUnit, "0.5"},
    {kParkingPerUnit, "1"},
    {kUnits, "8"},
    {kLandArea, "60"},
    {kLandPricePerTsubo, "50"},
    {kManagementFeeRate, "5"},
    {kLoanAmount, "5000"},
    {kInterestRate, "2.5"},
    {kRepaymentYears, "30"},
});
static_assert(kWorkedExampleInputs.size() == kInputFields.size());

// Lbl(1) to Lbl(61), at index - 1.
inline constexpr auto kWorkedExampleResults = std::to_array<std::string_view>({
    "5800", "48",    "4",     "8",     "60",    "576",    "48",  "96",   "720", "6.",  "5000",
    "21.",  "576",   "29.",   "20.",   "60",    "20.",    "40.", "480.", "720", "720", "720",
    "720",  "720",   "720",   "240",   "240",   "240",    "240", "240",  "240", "6.",  "6.",
    "6.",   "6.",    "6.",    "6.",    "21.",   "21.",    "42",  "42",   "42",  "42",  "29.",
    "29.",  "29.",   "29.",   "29.",   "29.",   "424",    "424", "403",  "403", "403", "403",
    "424.", "1272.", "2099.", "4114.", "8144.", "12174.",
});
static_assert(kWorkedExampleResults.size() == kResultFieldCount);

// The text of Lbl(index) in the worked example.
constexpr std::string_view WorkedExampleResult(int index) {
  return kWorkedExampleResults[static_cast<std::size_t>(index - 1)];
}

// The indicators, in the order of kIndicators: 720 / 5800; (720 − 6 − 21 −
// 29) / 5800; (720 − 6 − 42 − 29) / 5800; 240 / 720; 643 / 240; (240 + 6 +
// 42) / (720 − 29); 5800 − 5000.
inline constexpr auto kWorkedExampleIndicators = std::to_array<std::string_view>(
    {"12.41%", "11.45%", "11.09%", "33.33%", "2.68", "41.68%", "800"});
static_assert(kWorkedExampleIndicators.size() == kIndicators.size());

// The stress table, row by row: occupancy 100, 90, 80, 70 %, the rate raised
// by 0 to 3 points. At 90 % and +1: 7.2 units bring 648 a year; 3.5 % repays
// 22. a month, 264 a year; the fee is 26. (518.4 × 5 %): 648 − 264 − 6 − 42 −
// 26 = 310.
inline constexpr auto kWorkedExampleStressTable = std::to_array<std::string_view>({
    "403", "379", "343", "307",  //
    "334", "310", "274", "238",  //
    "265", "241", "205", "169",  //
    "196", "172", "136", "100",  //
});
static_assert(kWorkedExampleStressTable.size() ==
              kStressOccupancies.size() * kStressRateRises.size());

// The worked example changed so that figures of the completed plan have no
// value: a building that costs nothing has no yield (a division by zero),
// and a rate of −1 % raised by one point is 0 %, where the repayment of each
// stressed plan divides 0 by 0. Its figures, in the order of kIndicators,
// and its stress table, nothing where a figure has no value.
inline const std::vector<std::pair<int, std::string>> kNoValueChanges = {
    {kConstructionCost, "0"}, {kAncillaryWorks, "0"}, {kOtherExpenses, "0"}, {kInterestRate, "-1"}};
inline const std::vector<std::optional<std::string>> kNoValueIndicators = {
    std::nullopt, std::nullopt, std::nullopt, "20.00%", "4.76", "21.71%", "-5000"};
inline const std::vector<std::optional<std::string>> kNoValueStressTable = {
    "541", std::nullopt, "493", "469",  //
    "472", std::nullopt, "424", "400",  //
    "403", std::nullopt, "355", "331",  //
    "334", std::nullopt, "286", "262",  //
};

// The plan as the copy puts it on the clipboard: every block under its
// heading, the income as a table of month and year, then the repayment plan.
inline constexpr std::string_view kWorkedExampleCopiedPlan =
    "ぬぴろアパート収支計画表\n"
    "（金額の単位：万円）\n"
    "\n"
    "基本データ\n"
    "建築費\t5000\n"
    "付帯工事\t500\n"
    "諸経費\t300\n"
    "建築費総費用合計\t5800\n"
    "\n"
    "1室家賃設定\n"
    "家 　賃\t6\n"
    "共益費\t0.5\n"
    "駐車場\t1\n"
    "世帯数\t8\n"
    "\n"
    "\t月額収入\t年間収入\n"
    "家賃収入\t48\t576\n"
    "共益費\t4\t48\n"
    "駐車場\t8\t96\n"
    "収入合計②\t60\t720\n"
    "\n"
    "固定資産税\n"
    "坪\t60\n"
    "坪単価\t50\n"
    "固定資産税 土地（時価）\t6.\n"
    "建物（６０％）\t5000\n"
    "固定資産税 建物（６０％）\t21.\n"
    "管理費（修繕費） 家賃\t576\n"
    "％\t5\n"
    "管理費（修繕費）\t29.\n"
    "\n"
    "借入金\t5000\n"
    "金利（元利均等）\t2.5\n"
    "返済期間\t30\n"
    "月返済額①\t20.\n"
    "\n"
    "収支計画\n"
    "月額収入額②\t60\n"
    "月額返済額①\t20.\n"
    "月間収支合計\t40.\n"
    "年間収支合計\t480.\n"
    "\n"
    "ぬぴろ返済計画表\n"
    "年数\t年間家賃収入\t年間返済額\t固資税・土地\t固資税・建物\t管理費\t年間実収入\t年間収"
    "入金合計\n"
    "1年目\t720\t240\t6.\t21.\t29.\t424\t424.\n"
    "3年目\t720\t240\t6.\t21.\t29.\t424\t1272.\n"
    "5年目\t720\t240\t6.\t42\t29.\t403\t2099.\n"
    "10年目\t720\t240\t6.\t42\t29.\t403\t4114.\n"
    "20年目\t720\t240\t6.\t42\t29.\t403\t8144.\n"
    "30年目\t720\t240\t6.\t42\t29.\t403\t12174.\n";

// A sheet with the worked example typed in, then the changes typed over it;
// no result written.
inline MemoryPlanSheet WorkedExampleSheet(
    const std::vector<std::pair<int, std::string>>& changes = {}) {
  MemoryPlanSheet sheet;
  for (const auto& [field, text] : kWorkedExampleInputs) sheet.SetInputText(field, text);
  for (const auto& [field, text] : changes) sheet.SetInputText(field, text);
  return sheet;
}

// The worked example's sheet with every result as the plan writes it.
inline MemoryPlanSheet CompletedWorkedExampleSheet() {
  MemoryPlanSheet sheet = WorkedExampleSheet();
  for (int i = 1; i <= kResultFieldCount; ++i) sheet.SetResultText(i, WorkedExampleResult(i));
  return sheet;
}

// The assumptions a plan file from before the building's parts and the tax
// by its tables opens with: the projection's defaults, but the whole
// building depreciated over one life and the tax at a flat rate.
inline const std::vector<std::pair<Assumption, std::string>> kOlderFileAssumptions = {
    {Assumption::TaxMethod, "0"}, {Assumption::EquipmentShare, "0"}};
inline AssumptionTexts OlderFileAssumptionTexts() {
  AssumptionTexts texts = DefaultAssumptionTexts();
  for (const auto& [assumption, text] : kOlderFileAssumptions)
    texts[AssumptionPosition(assumption)] = text;
  return texts;
}

// The worked example over 35 years with a file from before's assumptions
// (5 % vacancy, the rent 1 % lower each year, no repairs, 22 years of
// depreciation of the whole building, a flat tax of 0 %): a row a year, in
// the order of kProjectionColumns. The loan ends with year 30, at one rate
// and no prepayment; from year 23 the principal repaid is more than the
// depreciation.
inline constexpr std::size_t kWorkedExampleProjectionYears = 35;
inline constexpr std::array<std::array<std::string_view, kProjectionColumnCount>,
                            kWorkedExampleProjectionYears>
    kWorkedExampleProjection{{
        {"684.0", "27.5", "6.0", "21.0", "0.0", "237.1", "123.7", "113.4", "392.4", "263.6",
         "242.1", "0.0", "392.4", "392.4", "4886.6", "0.0", "2.5"},  // 1
        {"677.2", "27.3", "6.0", "21.0", "0.0", "237.1", "120.8", "116.2", "385.8", "263.6",
         "238.4", "0.0", "385.8", "778.2", "4770.4", "0.0", "2.5"},  // 2
        {"670.4", "27.0", "6.0", "21.0", "0.0", "237.1", "117.9", "119.2", "379.3", "263.6",
         "234.8", "0.0", "379.3", "1157.5", "4651.2", "0.0", "2.5"},  // 3
        {"663.7", "26.7", "6.0", "42.0", "0.0", "237.1", "114.9", "122.2", "351.9", "263.6",
         "210.4", "0.0", "351.9", "1509.4", "4529.0", "0.0", "2.5"},  // 4
        {"657.0", "26.5", "6.0", "42.0", "0.0", "237.1", "111.8", "125.3", "345.5", "263.6",
         "207.1", "0.0", "345.5", "1854.9", "4403.8", "0.0", "2.5"},  // 5
        {"650.5", "26.2", "6.0", "42.0", "0.0", "237.1", "108.6", "128.4", "339.2", "263.6",
         "204.0", "0.0", "339.2", "2194.1", "4275.3", "0.0", "2.5"},  // 6
        {"644.0", "25.9", "6.0", "42.0", "0.0", "237.1", "105.4", "131.7", "333.0", "263.6",
         "201.0", "0.0", "333.0", "2527.1", "4143.6", "0.0", "2.5"},  // 7
        {"637.5", "25.7", "6.0", "42.0", "0.0", "237.1", "102.1", "135.0", "326.8", "263.6",
         "198.2", "0.0", "326.8", "2853.8", "4008.6", "0.0", "2.5"},  // 8
        {"631.2", "25.4", "6.0", "42.0", "0.0", "237.1", "98.6", "138.4", "320.7", "263.6", "195.5",
         "0.0", "320.7", "3174.5", "3870.2", "0.0", "2.5"},  // 9
        {"624.8", "25.2", "6.0", "42.0", "0.0", "237.1", "95.1", "141.9", "314.6", "263.6", "192.9",
         "0.0", "314.6", "3489.1", "3728.2", "0.0", "2.5"},  // 10
        {"618.6", "24.9", "6.0", "42.0", "0.0", "237.1", "91.5", "145.5", "308.6", "263.6", "190.5",
         "0.0", "308.6", "3797.7", "3582.7", "0.0", "2.5"},  // 11
        {"612.4", "24.7", "6.0", "42.0", "0.0", "237.1", "87.9", "149.2", "302.7", "263.6", "188.2",
         "0.0", "302.7", "4100.4", "3433.5", "0.0", "2.5"},  // 12
        {"606.3", "24.4", "6.0", "42.0", "0.0", "237.1", "84.1", "153.0", "296.8", "263.6", "186.1",
         "0.0", "296.8", "4397.2", "3280.5", "0.0", "2.5"},  // 13
        {"600.2", "24.2", "6.0", "42.0", "0.0", "237.1", "80.2", "156.8", "291.0", "263.6", "184.2",
         "0.0", "291.0", "4688.2", "3123.7", "0.0", "2.5"},  // 14
        {"594.2", "23.9", "6.0", "42.0", "0.0", "237.1", "76.3", "160.8", "285.2", "263.6", "182.4",
         "0.0", "285.2", "4973.4", "2962.9", "0.0", "2.5"},  // 15
        {"588.3", "23.7", "6.0", "42.0", "0.0", "237.1", "72.2", "164.9", "279.5", "263.6", "180.8",
         "0.0", "279.5", "5252.9", "2798.0", "0.0", "2.5"},  // 16
        {"582.4", "23.5", "6.0", "42.0", "0.0", "237.1", "68.0", "169.1", "273.9", "263.6", "179.3",
         "0.0", "273.9", "5526.8", "2628.9", "0.0", "2.5"},  // 17
        {"576.6", "23.2", "6.0", "42.0", "0.0", "237.1", "63.7", "173.3", "268.3", "263.6", "178.0",
         "0.0", "268.3", "5795.0", "2455.6", "0.0", "2.5"},  // 18
        {"570.8", "23.0", "6.0", "42.0", "0.0", "237.1", "59.4", "177.7", "262.7", "263.6", "176.8",
         "0.0", "262.7", "6057.8", "2277.9", "0.0", "2.5"},  // 19
        {"565.1", "22.8", "6.0", "42.0", "0.0", "237.1", "54.9", "182.2", "257.3", "263.6", "175.8",
         "0.0", "257.3", "6315.0", "2095.7", "0.0", "2.5"},  // 20
        {"559.4", "22.5", "6.0", "42.0", "0.0", "237.1", "50.3", "186.8", "251.8", "263.6", "175.0",
         "0.0", "251.8", "6566.9", "1908.9", "0.0", "2.5"},  // 21
        {"553.9", "22.3", "6.0", "42.0", "0.0", "237.1", "45.5", "191.5", "246.5", "263.6", "174.4",
         "0.0", "246.5", "6813.4", "1717.3", "0.0", "2.5"},  // 22
        {"548.3", "22.1", "6.0", "42.0", "0.0", "237.1", "40.7", "196.4", "241.2", "0.0", "437.5",
         "0.0", "241.2", "7054.5", "1521.0", "0.0", "2.5"},  // 23
        {"542.8", "21.9", "6.0", "42.0", "0.0", "237.1", "35.7", "201.3", "235.9", "0.0", "437.2",
         "0.0", "235.9", "7290.4", "1319.6", "0.0", "2.5"},  // 24
        {"537.4", "21.6", "6.0", "42.0", "0.0", "237.1", "30.6", "206.4", "230.7", "0.0", "437.1",
         "0.0", "230.7", "7521.1", "1113.2", "0.0", "2.5"},  // 25
        {"532.0", "21.4", "6.0", "42.0", "0.0", "237.1", "25.4", "211.7", "225.5", "0.0", "437.2",
         "0.0", "225.5", "7746.6", "901.5", "0.0", "2.5"},  // 26
        {"526.7", "21.2", "6.0", "42.0", "0.0", "237.1", "20.1", "217.0", "220.4", "0.0", "437.4",
         "0.0", "220.4", "7967.1", "684.5", "0.0", "2.5"},  // 27
        {"521.4", "21.0", "6.0", "42.0", "0.0", "237.1", "14.6", "222.5", "215.4", "0.0", "437.9",
         "0.0", "215.4", "8182.4", "462.0", "0.0", "2.5"},  // 28
        {"516.2", "20.8", "6.0", "42.0", "0.0", "237.1", "8.9", "228.1", "210.4", "0.0", "438.5",
         "0.0", "210.4", "8392.8", "233.9", "0.0", "2.5"},  // 29
        {"511.1", "20.6", "6.0", "42.0", "0.0", "237.1", "3.2", "233.9", "205.4", "0.0", "439.3",
         "0.0", "205.4", "8598.2", "0.0", "0.0", "2.5"},  // 30
        {"506.0", "20.4", "6.0", "42.0", "0.0", "0.0", "0.0", "0.0", "437.6", "0.0", "437.6", "0.0",
         "437.6", "9035.8", "0.0", "0.0", "2.5"},  // 31
        {"500.9", "20.2", "6.0", "42.0", "0.0", "0.0", "0.0", "0.0", "432.7", "0.0", "432.7", "0.0",
         "432.7", "9468.5", "0.0", "0.0", "2.5"},  // 32
        {"495.9", "20.0", "6.0", "42.0", "0.0", "0.0", "0.0", "0.0", "427.9", "0.0", "427.9", "0.0",
         "427.9", "9896.4", "0.0", "0.0", "2.5"},  // 33
        {"490.9", "19.8", "6.0", "42.0", "0.0", "0.0", "0.0", "0.0", "423.2", "0.0", "423.2", "0.0",
         "423.2", "10319.6", "0.0", "0.0", "2.5"},  // 34
        {"486.0", "19.6", "6.0", "42.0", "0.0", "0.0", "0.0", "0.0", "418.4", "0.0", "418.4", "0.0",
         "418.4", "10738.0", "0.0", "0.0", "2.5"},  // 35
    }};
inline constexpr std::string_view kWorkedExampleLoanEndYear = "30";
inline constexpr std::string_view kWorkedExampleDeadCrossYear = "23";

// The worked example's projection with the default assumptions and changes
// of them, as an independent reference figures it: the assumptions changed
// as plan-calc's lines, and figures of plan-calc's output, "Key(t)=TEXT" or
// a summary's "Key=TEXT".
struct ProjectionCase {
  std::string_view name;
  std::vector<std::string_view> assumptions;
  std::vector<std::string_view> figures;
};
inline const std::vector<ProjectionCase> kWorkedExampleProjectionCases = {
    // 5800 × 0.8 / 22 + 5800 × 0.2 / 15 of depreciation; the tax of 217.5
    // alone by the tables; the equipment depreciated by year 16.
    {"the defaults",
     {},
     {"Depreciation(1)=288.2", "TaxableIncome(1)=217.5", "IncomeTax(1)=34.0",
      "AfterTaxCashFlow(1)=358.4", "Depreciation(16)=210.9", "BuildingTax(4)=42.0",
      "Cumulative(30)=7218.2", "Cumulative(35)=8925.4", "DeadCrossYear=23",
      "FirstNegativeCashFlowYear=—", "TotalInterest=2112.2"}},
    // The rent taxed above 500 of other income, at its higher rate.
    {"other income", {"OtherIncome=500"}, {"IncomeTax(1)=66.9", "Cumulative(35)=7566.0"}},
    // A loss takes the other income's tax down to that of 175.7.
    {"a loss against other income",
     {"OtherIncome=500", "Vacancy=30", "UsefulLife=8"},
     {"TaxableIncome(1)=-324.3", "IncomeTax(1)=-81.9", "FirstNegativeCashFlowYear=26"}},
    // Concrete of three storeys or more.
    {"a concrete building",
     {"UsefulLife=47", "BuildingTaxReliefYears=5"},
     {"Depreciation(1)=176.1", "BuildingTax(5)=21.0", "BuildingTax(6)=42.0", "DeadCrossYear=16"}},
    {"a flat rate on one life",
     {"TaxMethod=0", "TaxRate=20", "EquipmentShare=0"},
     {"IncomeTax(1)=48.4", "Cumulative(35)=8750.4"}},
    // The loan as banks lend it. One point more from year 6: the level
    // payment set again over the 300 months left.
    {"a rate that rises once",
     {"RateChangeYear=6", "RateRise=1"},
     {"Rate(6)=3.5", "Repayment(6)=264.6", "LoanBalance(10)=3801.4", "TotalInterest=2799.3",
      "Cumulative(35)=8366.6"}},
    // Half a point from year 4, and again from years 7, 10, …
    {"a rate that rises every three years",
     {"RateChangeYear=4", "RateRise=0.5", "RateRiseEvery=3"},
     {"Rate(6)=3", "Repayment(10)=277.5", "TotalInterest=3624.6"}},
    // 5000 / 360 of principal a month, and the first month's interest the
    // largest.
    {"equal principal",
     {"RepaymentMethod=2"},
     {"Repayment(1)=289.8", "LoanBalance(10)=3333.3", "TotalInterest=1880.2"}},
    // The payment kept, so the loan ends six years sooner; the cash of year
    // 10 pays the prepayment.
    {"a prepayment that shortens the term",
     {"Prepayment=1000", "PrepaymentYear=10"},
     {"Prepayment(10)=1000.0", "CashFlow(10)=-685.4", "LoanBalance(10)=2728.2", "LoanEndYear=24",
      "DeadCrossYear=20", "TotalInterest=1591.2"}},
    {"a prepayment that lowers the payment",
     {"Prepayment=1000", "PrepaymentYear=10", "PrepaymentMode=2"},
     {"Repayment(11)=173.5", "LoanEndYear=30", "TotalInterest=1840.4"}},
    // More than the balance repays the balance alone, and the loan ends.
    {"a prepayment of the whole balance",
     {"Prepayment=99999", "PrepaymentYear=5"},
     {"LoanEndYear=5", "DeadCrossYear=—"}},
    // A rate that would fall below zero stays at zero: the balance over the
    // months left.
    {"a rate that falls to zero",
     {"RateChangeYear=2", "RateRise=-5"},
     {"Rate(6)=0", "Repayment(6)=168.5"}},
};

}  // namespace plan::testing
