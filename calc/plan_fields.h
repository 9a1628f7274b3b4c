#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace plan {

// The thirteen input fields Text1(i) that the user fills in; the other
// indices up to 27 have no field.
inline constexpr int kConstructionCost = 1;    // 建築費
inline constexpr int kAncillaryWorks = 2;      // 付帯工事
inline constexpr int kOtherExpenses = 3;       // 諸経費
inline constexpr int kRentPerUnit = 5;         // 家賃 of one unit, monthly
inline constexpr int kChargePerUnit = 6;       // 共益費 of one unit, monthly
inline constexpr int kParkingPerUnit = 7;      // 駐車場 of one unit, monthly
inline constexpr int kUnits = 8;               // 世帯数
inline constexpr int kLandArea = 17;           // 坪
inline constexpr int kLandPricePerTsubo = 18;  // 坪単価
inline constexpr int kManagementFeeRate = 23;  // ％ of the annual rent
inline constexpr int kLoanAmount = 25;         // 借入金
inline constexpr int kInterestRate = 26;       // 金利, percent a year
inline constexpr int kRepaymentYears = 27;     // 返済期間
// The inputs of the plan, in the order of typing. Plan files hold them by
// version (plan_io/plan_file.h): changing this list is a new version of the
// file, and the build refuses it until the version is raised.
inline constexpr auto kInputFields =
    std::to_array({kConstructionCost, kAncillaryWorks, kOtherExpenses, kRentPerUnit, kChargePerUnit,
                   kParkingPerUnit, kUnits, kLandArea, kLandPricePerTsubo, kManagementFeeRate,
                   kLoanAmount, kInterestRate, kRepaymentYears});
inline constexpr int kLastInputField = std::ranges::max(kInputFields);

// The result fields Lbl(1) to Lbl(61) that the calculation writes.
inline constexpr int kResultFieldCount = 61;

// The result fields of the summary blocks.
inline constexpr int kTotalBuildingCost = 1;  // 建築費総費用合計
inline constexpr int kMonthlyRent = 2;        // of all units
inline constexpr int kMonthlyCharges = 3;
inline constexpr int kMonthlyParking = 4;
inline constexpr int kMonthlyIncome = 5;  // 収入合計②, monthly
inline constexpr int kAnnualRent = 6;
inline constexpr int kAnnualCharges = 7;
inline constexpr int kAnnualParking = 8;
inline constexpr int kAnnualIncome = 9;        // 収入合計②, annual
inline constexpr int kLandTax = 10;            // fixed-asset tax on the land, yearly
inline constexpr int kBuildingValue = 11;      // copy of the construction cost
inline constexpr int kHalvedBuildingTax = 12;  // the first three years' building tax
inline constexpr int kManagementFeeBase = 13;  // copy of the annual rent
inline constexpr int kManagementFee = 14;      // yearly
inline constexpr int kMonthlyRepayment = 15;   // 月返済額①
inline constexpr int kBalanceIncome = 16;      // copy of the monthly income
inline constexpr int kBalanceRepayment = 17;   // copy of the monthly repayment
inline constexpr int kMonthlyBalance = 18;     // 月間収支合計
inline constexpr int kAnnualBalance = 19;      // 年間収支合計

// The repayment plan table: a row for each of the years 1, 3, 5, 10, 20
// and 30, and seven columns whose fields are Lbl(first + row).
inline constexpr auto kPlanYears = std::to_array({1, 3, 5, 10, 20, 30});
enum class PlanColumn {
  AnnualIncome,
  Repayment,
  LandTax,
  BuildingTax,
  ManagementFee,
  NetIncome,
  AccumulatedNetIncome,
};
inline constexpr auto kPlanColumnFirstFields = std::to_array({20, 26, 32, 38, 44, 50, 56});
inline constexpr int kPlanRowCount = static_cast<int>(kPlanYears.size());
inline constexpr int kPlanColumnCount = static_cast<int>(kPlanColumnFirstFields.size());
inline constexpr int kFirstPlanTableField = kPlanColumnFirstFields.front();
static_assert(kFirstPlanTableField == kAnnualBalance + 1, "the table follows the summary");
static_assert(kPlanColumnFirstFields.back() + kPlanRowCount - 1 == kResultFieldCount,
              "the table ends with the last result field");

// The table's rows by year: the first, and the fifth, which stands for every
// year from the fourth on.
inline constexpr int kYear1Row = 0;
inline constexpr int kYear3Row = 1;
inline constexpr int kYear5Row = 2;

// Lbl of the table cell in that column and row.
constexpr int PlanTableField(PlanColumn column, int row) {
  return kPlanColumnFirstFields[static_cast<std::size_t>(column)] + row;
}

// The table cells read by name.
inline constexpr int kYear1Income = PlanTableField(PlanColumn::AnnualIncome, kYear1Row);
inline constexpr int kYear5Income = PlanTableField(PlanColumn::AnnualIncome, kYear5Row);
inline constexpr int kYear1Repayment = PlanTableField(PlanColumn::Repayment, kYear1Row);
inline constexpr int kYear5Repayment = PlanTableField(PlanColumn::Repayment, kYear5Row);
inline constexpr int kYear1LandTax = PlanTableField(PlanColumn::LandTax, kYear1Row);
inline constexpr int kYear5LandTax = PlanTableField(PlanColumn::LandTax, kYear5Row);
inline constexpr int kYear1BuildingTax = PlanTableField(PlanColumn::BuildingTax, kYear1Row);
inline constexpr int kYear3BuildingTax = PlanTableField(PlanColumn::BuildingTax, kYear3Row);
inline constexpr int kYear5BuildingTax = PlanTableField(PlanColumn::BuildingTax, kYear5Row);
inline constexpr int kYear1ManagementFee = PlanTableField(PlanColumn::ManagementFee, kYear1Row);
inline constexpr int kYear5ManagementFee = PlanTableField(PlanColumn::ManagementFee, kYear5Row);
inline constexpr int kYear1NetIncome = PlanTableField(PlanColumn::NetIncome, kYear1Row);
inline constexpr int kYear5NetIncome = PlanTableField(PlanColumn::NetIncome, kYear5Row);
inline constexpr int kYear1Accumulated = PlanTableField(PlanColumn::AccumulatedNetIncome, 0);
inline constexpr int kYear3Accumulated = PlanTableField(PlanColumn::AccumulatedNetIncome, 1);
inline constexpr int kYear5Accumulated = PlanTableField(PlanColumn::AccumulatedNetIncome, 2);
inline constexpr int kYear10Accumulated = PlanTableField(PlanColumn::AccumulatedNetIncome, 3);
inline constexpr int kYear20Accumulated = PlanTableField(PlanColumn::AccumulatedNetIncome, 4);
inline constexpr int kYear30Accumulated = PlanTableField(PlanColumn::AccumulatedNetIncome, 5);

constexpr bool IsInputField(int index) {
  return std::ranges::find(kInputFields, index) != kInputFields.end();
}
constexpr bool IsResultField(int index) { return index >= 1 && index <= kResultFieldCount; }

// The two control arrays whose texts the calculation works on.
enum class FieldArray { Text1, Lbl };

struct FieldRef {
  FieldArray array;
  int index;

  friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

// An input field Text1(index) and a result field Lbl(index), for the tables
// that name fields of both kinds.
constexpr FieldRef In(int index) { return {FieldArray::Text1, index}; }
constexpr FieldRef Out(int index) { return {FieldArray::Lbl, index}; }

// "Text1(5)", "Lbl(26)".
std::string FieldName(FieldRef field);

}  // namespace plan
