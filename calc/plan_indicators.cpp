/*
 * Computes a figure from a completed sheet by reading its texts back as numbers and combining them
 * with checked arithmetic. IndicatorText wraps the sheet in a SheetNumbers, Value picks the
 * formula, and the result becomes text in the indicator's own form. An unreadable text raises
 * NoValue and a failed operation ArithmeticError; IndicatorText turns both into nullopt. Since the
 * operands are texts, a figure the steps wrote rounded enters here rounded.
 */
#include "plan_indicators.h"

#include <optional>

#include "checked_arithmetic.h"
#include "number_text.h"
#include "plan_fields.h"

namespace plan {
namespace {

// Thrown by a read of a result text that is not a number.
struct NoValue {};

// The sheet's texts read as numbers, the way the steps read them: the
// operands the indicators are computed from (not the indicators themselves).
class SheetNumbers {
 public:
  explicit SheetNumbers(const PlanSheet& sheet) : sheet_(sheet) {}

  double L(int index) const { return Value(ParseResultNumber(sheet_.ResultText(index))); }
  double T(int index) const { return Value(ParseNumber(sheet_.InputText(index))); }

 private:
  static double Value(const ParsedNumber& parsed) {
    if (!parsed.ok()) throw NoValue{};
    return parsed.value;
  }

  // Held by reference, so the sheet must outlive this object; IndicatorText uses it only as a
  // temporary within one call.
  const PlanSheet& sheet_;
};

// What is left of a row's income after the land tax, the building tax and
// the management fee, subtracted left to right.
double IncomeAfterTaxesAndFee(const SheetNumbers& in, int row) {
  const double income = in.L(PlanTableField(PlanColumn::AnnualIncome, row));
  const double less_land_tax = Subtract(income, in.L(PlanTableField(PlanColumn::LandTax, row)));
  const double less_building_tax =
      Subtract(less_land_tax, in.L(PlanTableField(PlanColumn::BuildingTax, row)));
  return Subtract(less_building_tax, in.L(PlanTableField(PlanColumn::ManagementFee, row)));
}

// Divides before multiplying, which can differ in the last bits from the other order: 124.1 of
// 1000 gives 0.1241, then 12.41. A zero whole fails in Divide.
double Percentage(double part, double whole) { return Multiply(Divide(part, whole), 100); }

double Value(const SheetNumbers& in, Indicator indicator) {
  switch (indicator) {
    case Indicator::GrossYield: {
      const double income = in.L(kAnnualIncome);
      return Percentage(income, in.L(kTotalBuildingCost));
    }
    case Indicator::NetYieldYears1to3: {
      const double net = IncomeAfterTaxesAndFee(in, kYear1Row);
      return Percentage(net, in.L(kTotalBuildingCost));
    }
    // The table has no row for year 4, so year 5's stands for it; its building tax is twice the
    // halved one of the first rows.
    case Indicator::NetYieldFromYear4: {
      const double net = IncomeAfterTaxesAndFee(in, kYear5Row);
      return Percentage(net, in.L(kTotalBuildingCost));
    }
    case Indicator::RepaymentRatio: {
      const double repayment = in.L(kYear1Repayment);
      return Percentage(repayment, in.L(kYear1Income));
    }
    case Indicator::DebtServiceCoverage: {
      const double net = IncomeAfterTaxesAndFee(in, kYear5Row);
      return Divide(net, in.L(kYear5Repayment));
    }
    // The fee is taken off the income, not added to the costs, so it counts as shrinking with
    // occupancy: repayment 500, taxes 60 and 40, income 1000 and fee 50 give 600 / 950, 63.16%.
    case Indicator::BreakEvenOccupancy: {
      const double repayment = in.L(kYear5Repayment);
      const double with_land_tax = Add(repayment, in.L(kYear5LandTax));
      const double costs = Add(with_land_tax, in.L(kYear5BuildingTax));
      const double income = in.L(kYear5Income);
      const double income_less_fee = Subtract(income, in.L(kYear5ManagementFee));
      return Percentage(costs, income_less_fee);
    }
    case Indicator::OwnFunds: {
      const double cost = in.L(kTotalBuildingCost);
      return Subtract(cost, in.T(kLoanAmount));
    }
  }
  throw NoValue{};
}

}  // namespace

std::string_view IndicatorKey(Indicator indicator) {
  switch (indicator) {
    case Indicator::GrossYield:
      return "GrossYield";
    case Indicator::NetYieldYears1to3:
      return "NetYieldYears1to3";
    case Indicator::NetYieldFromYear4:
      return "NetYieldFromYear4";
    case Indicator::RepaymentRatio:
      return "RepaymentRatio";
    case Indicator::DebtServiceCoverage:
      return "DebtServiceCoverage";
    case Indicator::BreakEvenOccupancy:
      return "BreakEvenOccupancy";
    case Indicator::OwnFunds:
      return "OwnFunds";
  }
  return {};
}

std::optional<std::string> IndicatorText(const PlanSheet& completed, Indicator indicator) {
  double value = 0.0;
  try {
    value = Value(SheetNumbers(completed), indicator);
  } catch (const NoValue&) {
    return std::nullopt;
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
  switch (indicator) {
    case Indicator::OwnFunds:
      return GeneralNumberText(value);
    case Indicator::DebtServiceCoverage:
      return TwoDecimalsText(value);
    // The remaining indicators come from Percentage, already times 100, so only the sign is added.
    default:
      return TwoDecimalsText(value) + "%";
  }
}

}  // namespace plan
