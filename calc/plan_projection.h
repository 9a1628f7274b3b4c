#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "number_range.h"
#include "plan_sheet.h"

namespace plan {

// The plan over the years: what the sheet's one year becomes with empty
// units, a rent that falls a little each year, the loan paid month by month
// until its term ends, repairs, depreciation and income tax. It starts from
// a completed sheet's result texts, read back as the investment figures read
// them, and from assumptions of its own that the sheet does not use (their
// keys, defaults and ranges: kFurtherInputRows in further_inputs.h).
enum class Assumption {
  Years,                   // how many years the projection runs
  Vacancy,                 // percent of the rent lost to empty units
  RentDecline,             // percent the rent falls each year
  MajorRepair,             // one major repair's cost
  MajorRepairCycle,        // years between major repairs
  BuildingTaxReliefYears,  // years the building's fixed-asset tax is halved
  UsefulLife,              // the building's body's years of depreciation
  EquipmentShare,          // percent of the building cost that is equipment
  EquipmentLife,           // the equipment's years of depreciation
  TaxMethod,               // 1: the tax by its tables; 0: TaxRate on the income alone
  OtherIncome,             // the owner's other taxable income, after deductions
  TaxRate,                 // the owner's marginal income and resident tax, percent
  RepaymentMethod,         // 1: level payments (元利均等); 2: equal principal (元金均等)
  RateChangeYear,          // the first year of a higher rate; 0: the rate stays
  RateRise,                // points the rate rises by each time
  RateRiseEvery,           // years between later rises; 0: it rises once
  Prepayment,              // the amount repaid early
  PrepaymentYear,          // the year at whose end it is repaid; 0: none
  PrepaymentMode,  // 1: the term shortens (期間短縮); 2: the payment falls (返済額軽減)
};

// In the order the window shows them: the tax after the building, its
// method before the figures each method reads, then the loan's.
inline constexpr auto kAssumptions = std::to_array<Assumption>({
    Assumption::Years,           Assumption::Vacancy,          Assumption::RentDecline,
    Assumption::MajorRepair,     Assumption::MajorRepairCycle, Assumption::BuildingTaxReliefYears,
    Assumption::UsefulLife,      Assumption::EquipmentShare,   Assumption::EquipmentLife,
    Assumption::TaxMethod,       Assumption::OtherIncome,      Assumption::TaxRate,
    Assumption::RepaymentMethod, Assumption::RateChangeYear,   Assumption::RateRise,
    Assumption::RateRiseEvery,   Assumption::Prepayment,       Assumption::PrepaymentYear,
    Assumption::PrepaymentMode,
});

// The values of TaxMethod.
inline constexpr std::string_view kProgressiveTaxText = "1";
inline constexpr std::string_view kFlatTaxText = "0";

// The values of RepaymentMethod and PrepaymentMode.
inline constexpr std::string_view kLevelPaymentText = "1";
inline constexpr std::string_view kEqualPrincipalText = "2";
inline constexpr std::string_view kShorterTermText = "1";
inline constexpr std::string_view kLowerPaymentText = "2";

// The key of plan files and plan-calc ("Years"), the text a new plan starts
// with ("35"), and the range, as the assumption's row of kFurtherInputRows
// gives them.
std::string_view AssumptionKey(Assumption assumption);
std::string_view AssumptionDefaultText(Assumption assumption);
NumberRange RangeOf(Assumption assumption);

// The assumptions' texts as typed, in the order of kAssumptions.
using AssumptionTexts = std::array<std::string, kAssumptions.size()>;
AssumptionTexts DefaultAssumptionTexts();

constexpr std::size_t AssumptionPosition(Assumption assumption) {
  return static_cast<std::size_t>(assumption);
}

// The figures of one year, in the order plan-calc writes them.
enum class ProjectionColumn {
  Income,            // the rent less vacancy, fallen by the decline
  Fee,               // the management fee, likewise
  LandTax,           // fixed-asset tax on the land
  BuildingTax,       // on the building, halved for its first years
  MajorRepair,       // the repair's cost in the years it falls due
  Repayment,         // the year's loan payments
  Interest,          // their interest
  Principal,         // and what they repay of the loan
  CashFlow,          // before tax
  Depreciation,      // the building's body and its equipment, each over its life
  TaxableIncome,     // the rental income for income tax
  IncomeTax,         // negative: tax saved on other income
  AfterTaxCashFlow,  // CashFlow less IncomeTax
  Cumulative,        // AfterTaxCashFlow summed from the first year
  LoanBalance,       // what is owed after the year's last payment and its prepayment
  Prepayment,        // the amount repaid early in the year
  Rate,              // the year's interest rate, percent a year
};

inline constexpr std::size_t kProjectionColumnCount = 17;
inline constexpr auto kProjectionColumns = std::to_array<ProjectionColumn>({
    ProjectionColumn::Income,
    ProjectionColumn::Fee,
    ProjectionColumn::LandTax,
    ProjectionColumn::BuildingTax,
    ProjectionColumn::MajorRepair,
    ProjectionColumn::Repayment,
    ProjectionColumn::Interest,
    ProjectionColumn::Principal,
    ProjectionColumn::CashFlow,
    ProjectionColumn::Depreciation,
    ProjectionColumn::TaxableIncome,
    ProjectionColumn::IncomeTax,
    ProjectionColumn::AfterTaxCashFlow,
    ProjectionColumn::Cumulative,
    ProjectionColumn::LoanBalance,
    ProjectionColumn::Prepayment,
    ProjectionColumn::Rate,
});
static_assert(kProjectionColumns.size() == kProjectionColumnCount);

// plan-calc's name of the column: "Income", "AfterTaxCashFlow".
std::string_view ProjectionColumnKey(ProjectionColumn column);

struct ProjectionYear {
  std::array<double, kProjectionColumnCount> values{};

  double operator[](ProjectionColumn column) const {
    return values[static_cast<std::size_t>(column)];
  }
  double& operator[](ProjectionColumn column) { return values[static_cast<std::size_t>(column)]; }
};

struct Projection {
  std::vector<ProjectionYear> years;  // years[0] is the first year
  double loan_end_year = 0;           // the year of the loan's last payment
  // Every month's interest to the loan's end, past the last year too; not a
  // number for a term too long to schedule (kLongestScheduledMonths).
  double total_interest = 0;
  // The first year, before the loan ends, whose repaid principal is more
  // than its depreciation: from then on the tax is charged on money that
  // goes to the bank (the "dead cross").
  std::optional<int> dead_cross_year;
  // The first year whose cumulative after-tax cash flow is below zero.
  std::optional<int> cumulative_negative_year;
  // The first year whose after-tax cash flow is below zero.
  std::optional<int> first_negative_cash_flow_year;
  // Whether the figures leave out major repairs (they cost nothing) or the
  // income tax (a flat rate of 0 %), which the window says.
  bool leaves_out_repairs_or_tax = false;
};

// Why a projection was not drawn up. The sheet is not concerned: it keeps
// its results.
enum class ProjectionStop {
  kAssumptionNotANumber,  // assumption: which
  kAssumptionOutOfRange,  // assumption: which
  kInputUnreadable,       // field: the Text1 the loan is scheduled from
  kResultUnreadable,      // field: the Lbl
  kMonthsNotWhole,        // the term is no positive whole number of months
};

struct ProjectionFailure {
  ProjectionStop stop;
  Assumption assumption = Assumption::Years;
  int field = 0;

  friend bool operator==(const ProjectionFailure&, const ProjectionFailure&) = default;
};

using ProjectionOutcome = std::variant<Projection, ProjectionFailure>;

// The projection of a plan whose calculation completed. Double precision,
// every figure computed in the order its rule is written; a figure beyond
// the range of a double stays as it is (infinite or not a number) and is
// shown as having no value.
ProjectionOutcome ProjectPlan(const PlanSheet& completed, const AssumptionTexts& assumptions);

// The lowest after-tax cash flow of the projection and the first year it
// falls in; none for a projection without years, or whose lowest has no
// value (beyond the range of a double, or some year not a number), so that
// a year is never given without its figure.
struct YearFigure {
  int year;
  double value;
};
std::optional<YearFigure> LowestAfterTaxCashFlow(const Projection& projection);

// The income tax with the reconstruction tax, and the resident tax, on a
// taxable income after deductions (10,000 yen), by their tables and their
// cuts to 1,000 and 100 yen; 0 for none, not finite for an amount that is
// not.
double ProgressiveTax(double amount);

// The months the loan is scheduled to its end for its total interest: a
// thousand years, far beyond any loan, kept so that a term typed absurdly
// long does not hold the window.
inline constexpr double kLongestScheduledMonths = 12000;

// A figure of the projection with one decimal, rounded half to even on the
// double's exact value, never "-0.0"; none for a figure that is not finite.
std::optional<std::string> ProjectionFigureText(double value);

// A cell of the year's table: the rate as a percent with at most three
// decimals (「2.5」「3」「0」), every other column as ProjectionFigureText.
std::optional<std::string> ProjectionCellText(ProjectionColumn column, double value);

}  // namespace plan
