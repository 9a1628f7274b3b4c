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

}  // namespace plan::testing
