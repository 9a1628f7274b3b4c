#include "plan_steps.h"

#include <cmath>

namespace plan {
namespace {

constexpr PlanStep Copy(FieldRef from, int field, int count = 1) {
  return {field, count, TextForm::Copy, nullptr, from, {}};
}
constexpr PlanStep Compute(int field, TextForm form, Formula formula, int count = 1,
                           ZeroCauses zero_causes = {}) {
  return {field, count, form, formula, {}, zero_causes};
}

constexpr int kOneField = 1;
constexpr int kEveryRow = kPlanRowCount;
constexpr int kFromYear5 = kPlanRowCount - kYear5Row;
constexpr auto G = TextForm::General;
constexpr auto P0 = TextForm::Pattern0;
constexpr auto P1 = TextForm::Pattern1;

constexpr double kMonthsPerYear = 12;
constexpr double kPercent = 100;
// The fixed-asset tax: 1.4 % a year of the assessed value. The land is
// assessed at 0.166 of its market price and reduced to 0.8 of that; the
// building at 60 % of its construction cost, halved in its first three
// years.
constexpr double kFixedAssetTaxRate = 0.014;
constexpr double kLandAssessedShare = 0.166;
constexpr double kLandReduction = 0.8;
constexpr double kBuildingAssessedShare = 0.6;
constexpr double kNewBuildingHalving = 0.5;

// Accumulated net income of the years 10, 20 and 30: the year-5 total
// without its fraction, plus so many more years of the year-5 net income.
template <int kMoreYears>
double LaterTotal(const Operands& in) {
  const double more_years = Multiply(in.L(kYear5NetIncome), kMoreYears);
  return Add(more_years, FloorInt(in.L(kYear5Accumulated)));
}

// The longest loan period anyone takes out, in years.
constexpr double kLongestPlausibleYears = 50;

// The input at fault when the power (1 + r)^n of the annuity overflows: the
// rate when even the longest plausible period (with the sign of the typed
// one) overflows the power at that rate, as 金利 7500 does; else the period,
// as 返済期間 30000 at a usual rate. A plan with both absurd names the rate,
// since no period the user could correct it to would help.
int PowerOverflowCause(double base, double months) {
  const double plausible_months = std::copysign(kLongestPlausibleYears * kMonthsPerYear, months);
  try {
    Power(base, plausible_months);
  } catch (const ArithmeticError& error) {
    if (error.kind() == FailureKind::Overflow) return kInterestRate;
  }
  return kRepaymentYears;
}

constexpr auto kPlanSteps = std::to_array<PlanStep>({
    // Building cost: the construction cost is kept for the building tax.
    Copy(In(kConstructionCost), kBuildingValue),
    Compute(kTotalBuildingCost, G,
            [](const Operands& in) {
              const double cost = in.T(kConstructionCost);
              const double with_works = Add(cost, in.T(kAncillaryWorks));
              return Add(in.T(kOtherExpenses), with_works);
            }),
    // Monthly income of all units: the per-unit amount times the units.
    Compute(kMonthlyRent, G,
            [](const Operands& in) {
              const double rent = in.T(kRentPerUnit);
              return Multiply(rent, in.T(kUnits));
            }),
    Compute(kMonthlyCharges, G,
            [](const Operands& in) {
              const double charge = in.T(kChargePerUnit);
              return Multiply(charge, in.T(kUnits));
            }),
    Compute(kMonthlyParking, G,
            [](const Operands& in) {
              const double parking = in.T(kParkingPerUnit);
              return Multiply(parking, in.T(kUnits));
            }),
    Compute(kMonthlyIncome, G,
            [](const Operands& in) {
              const double rent = in.L(kMonthlyRent);
              const double rent_and_charges = Add(rent, in.L(kMonthlyCharges));
              return Add(in.L(kMonthlyParking), rent_and_charges);
            }),
    Copy(Out(kMonthlyIncome), kBalanceIncome),
    // Annual income: twelve months.
    Compute(kAnnualRent, G,
            [](const Operands& in) { return Multiply(in.L(kMonthlyRent), kMonthsPerYear); }),
    Copy(Out(kAnnualRent), kManagementFeeBase),
    Compute(kAnnualCharges, G,
            [](const Operands& in) { return Multiply(in.L(kMonthlyCharges), kMonthsPerYear); }),
    Compute(kAnnualParking, G,
            [](const Operands& in) { return Multiply(in.L(kMonthlyParking), kMonthsPerYear); }),
    Compute(kAnnualIncome, G,
            [](const Operands& in) {
              const double rent = in.L(kAnnualRent);
              const double rent_and_charges = Add(rent, in.L(kAnnualCharges));
              return Add(in.L(kAnnualParking), rent_and_charges);
            }),
    Compute(kLandTax, P0,
            [](const Operands& in) {
              const double area = in.T(kLandArea);
              const double price = Multiply(area, in.T(kLandPricePerTsubo));
              const double assessed = Multiply(price, kLandAssessedShare);
              return Multiply(Multiply(assessed, kLandReduction), kFixedAssetTaxRate);
            }),
    // The building tax reads the construction cost alone, through its copy.
    Compute(kHalvedBuildingTax, P0,
            [](const Operands& in) {
              const double assessed = Multiply(in.L(kBuildingValue), kBuildingAssessedShare);
              return Multiply(Multiply(assessed, kNewBuildingHalving), kFixedAssetTaxRate);
            }),
    Copy(Out(kHalvedBuildingTax), kYear1BuildingTax),
    Copy(Out(kHalvedBuildingTax), kYear3BuildingTax),
    // Management fee: the annual rent alone, at the rate floored to a whole
    // percent.
    Compute(kManagementFee, P0,
            [](const Operands& in) {
              const double rate = Divide(FloorInt(in.T(kManagementFeeRate)), kPercent);
              return Multiply(in.L(kManagementFeeBase), rate);
            }),
    // Level (annuity) repayment: loan × r × (1 + r)^n / ((1 + r)^n − 1) with
    // the monthly rate r and n monthly payments. Without a period or without
    // interest the formula divides by zero.
    Compute(kMonthlyRepayment, P0,
            [](const Operands& in) {
              const double loan = in.T(kLoanAmount);
              const double r = Divide(Divide(in.T(kInterestRate), kPercent), kMonthsPerYear);
              const double n = Multiply(in.T(kRepaymentYears), kMonthsPerYear);
              const int cause = PowerOverflowCause(Add(r, 1), n);
              const double numerator =
                  Multiply(Multiply(loan, r), in.OverflowBlamedOn(cause, Power, Add(r, 1), n));
              const double denominator =
                  Subtract(in.OverflowBlamedOn(cause, Power, Add(r, 1), n), 1);
              return Divide(numerator, denominator);
            },
            kOneField, {kRepaymentYears, kInterestRate}),
    Copy(Out(kMonthlyRepayment), kBalanceRepayment),
    // Balance: the monthly income less the repayment as shown, rounded.
    Compute(kMonthlyBalance, P0,
            [](const Operands& in) {
              const double income = in.L(kBalanceIncome);
              return Subtract(income, in.L(kBalanceRepayment));
            }),
    Compute(kAnnualBalance, P0,
            [](const Operands& in) { return Multiply(in.L(kMonthlyBalance), kMonthsPerYear); }),

    // The repayment plan table for the years 1, 3, 5, 10, 20 and 30; every
    // cell reads its sources afresh.
    Copy(Out(kAnnualIncome), kYear1Income, kEveryRow),
    Compute(
        kYear1Repayment, G,
        [](const Operands& in) { return Multiply(in.L(kMonthlyRepayment), kMonthsPerYear); },
        kEveryRow),
    Copy(Out(kLandTax), kYear1LandTax, kEveryRow),
    // From year 5 on the building tax is no longer halved.
    Compute(
        kYear5BuildingTax, G,
        [](const Operands& in) {
          const double halved = in.L(kHalvedBuildingTax);
          return Add(halved, in.L(kHalvedBuildingTax));
        },
        kFromYear5),
    Copy(Out(kManagementFee), kYear1ManagementFee, kEveryRow),
    // Net income: the income less repayment, land tax, building tax and
    // management fee, one at a time.
    Compute(
        kYear1NetIncome, G,
        [](const Operands& in) {
          const int r = in.row();
          const double income = in.L(PlanTableField(PlanColumn::AnnualIncome, r));
          const double less_repayment =
              Subtract(income, in.L(PlanTableField(PlanColumn::Repayment, r)));
          const double less_land_tax =
              Subtract(less_repayment, in.L(PlanTableField(PlanColumn::LandTax, r)));
          const double less_building_tax =
              Subtract(less_land_tax, in.L(PlanTableField(PlanColumn::BuildingTax, r)));
          return Subtract(less_building_tax, in.L(PlanTableField(PlanColumn::ManagementFee, r)));
        },
        kEveryRow),
    // Accumulated net income, from the net incomes of year 1 and year 5
    // only: year 5 counts four years of the first (not three) and one of
    // its own.
    Compute(kYear1Accumulated, P1, [](const Operands& in) { return in.L(kYear1NetIncome); }),
    Compute(kYear3Accumulated, P1,
            [](const Operands& in) { return Multiply(in.L(kYear1NetIncome), 3); }),
    Compute(kYear5Accumulated, P1,
            [](const Operands& in) {
              const double first_four_years = Multiply(in.L(kYear1NetIncome), 4);
              return Add(in.L(kYear5NetIncome), first_four_years);
            }),
    Compute(kYear10Accumulated, P1, LaterTotal<5>),
    Compute(kYear20Accumulated, P1, LaterTotal<15>),
    Compute(kYear30Accumulated, P1, LaterTotal<25>),
});

// Every result field is written by exactly one step.
constexpr bool WritesEveryResultOnce(std::span<const PlanStep> steps) {
  std::array<int, kResultFieldCount + 1> writes{};
  for (const PlanStep& step : steps) {
    for (int field = step.first_field; field < step.first_field + step.field_count; ++field) {
      if (!IsResultField(field)) return false;
      ++writes[static_cast<std::size_t>(field)];
    }
  }
  for (int field = 1; field <= kResultFieldCount; ++field) {
    if (writes[static_cast<std::size_t>(field)] != 1) return false;
  }
  return true;
}
static_assert(WritesEveryResultOnce(kPlanSteps), "a result field is written twice or never");

}  // namespace

std::span<const PlanStep> PlanSteps() { return kPlanSteps; }

}  // namespace plan
