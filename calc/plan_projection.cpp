#include "plan_projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "further_inputs.h"
#include "number_text.h"
#include "plan_fields.h"

namespace plan {
namespace {

// The sheet's figures the projection starts from.
struct BaseFigures {
  double total_building_cost;  // L(1)
  double year1_income;         // L(20): every unit let at the first rent
  double year1_fee;            // L(44)
  double land_tax;             // L(32)
  double halved_building_tax;  // L(38), the years of the relief
  double building_tax;         // L(40), after them
  double loan;                 // T(25)
  double interest_rate;        // T(26), percent a year
  double repayment_years;      // T(27)
};

struct Assumed {
  int years;
  double vacancy;
  double rent_decline;
  double major_repair;
  int major_repair_cycle;
  int building_tax_relief_years;
  int useful_life;
  double equipment_share;
  int equipment_life;
  bool progressive_tax;
  double other_income;
  double other_income_tax;  // the tax on the other income alone
  double tax_rate;
  bool equal_principal;
  int rate_change_year;
  double rate_rise;
  int rate_rise_every;
  double prepayment;
  int prepayment_year;
  bool lower_payment;  // after the prepayment: else the term shortens
};

// Thrown out of the reading of a figure that stops the projection.
struct Stopped {
  ProjectionFailure failure;
};

double Result(const PlanSheet& sheet, int index) {
  const ParsedNumber parsed = ParseResultNumber(sheet.ResultText(index));
  // Years only fills the place before the field index here; for this stop the index says what
  // failed.
  if (!parsed.ok()) throw Stopped{{ProjectionStop::kResultUnreadable, Assumption::Years, index}};
  return parsed.value;
}

double Input(const PlanSheet& sheet, int index) {
  const ParsedNumber parsed = ParseNumber(sheet.InputText(index));
  if (!parsed.ok()) throw Stopped{{ProjectionStop::kInputUnreadable, Assumption::Years, index}};
  return parsed.value;
}

// The order of the reads decides which field is reported when several are unreadable: the first
// one, with the results ahead of the loan's inputs.
BaseFigures BaseFiguresOf(const PlanSheet& sheet) {
  BaseFigures base{};
  base.total_building_cost = Result(sheet, kTotalBuildingCost);
  base.year1_income = Result(sheet, kYear1Income);
  base.year1_fee = Result(sheet, kYear1ManagementFee);
  base.land_tax = Result(sheet, kYear1LandTax);
  base.halved_building_tax = Result(sheet, kYear1BuildingTax);
  base.building_tax = Result(sheet, kYear5BuildingTax);
  base.loan = Input(sheet, kLoanAmount);
  base.interest_rate = Input(sheet, kInterestRate);
  base.repayment_years = Input(sheet, kRepaymentYears);
  return base;
}

// A text that is no number and a number out of range stop with different reasons: a vacancy of
// "100" parses, but its upper bound is exclusive.
double AssumedValue(const AssumptionTexts& texts, Assumption assumption) {
  const ParsedNumber parsed = ParseNumber(texts[AssumptionPosition(assumption)]);
  if (!parsed.ok()) throw Stopped{{ProjectionStop::kAssumptionNotANumber, assumption}};
  if (!RangeOf(assumption).Contains(parsed.value))
    throw Stopped{{ProjectionStop::kAssumptionOutOfRange, assumption}};
  return parsed.value;
}

// A whole assumption is read as an int: its range keeps it well inside one.
static_assert(std::ranges::all_of(kAssumptions, [](Assumption assumption) {
  const NumberRange range = RowOf(assumption).range;
  return !range.whole ||
         (range.lowest && range.highest && *range.lowest >= 0 && *range.highest <= 1000);
}));
int AssumedWhole(const AssumptionTexts& texts, Assumption assumption) {
  return static_cast<int>(AssumedValue(texts, assumption));
}

// Whether a choice's assumption is the choice of that text: its range holds
// its choices alone.
bool AssumedChoice(const AssumptionTexts& texts, Assumption assumption, std::string_view choice) {
  return AssumedValue(texts, assumption) == ParseNumber(choice).value;
}

Assumed AssumedOf(const AssumptionTexts& texts) {
  Assumed assumed{};
  assumed.years = AssumedWhole(texts, Assumption::Years);
  assumed.vacancy = AssumedValue(texts, Assumption::Vacancy);
  assumed.rent_decline = AssumedValue(texts, Assumption::RentDecline);
  assumed.major_repair = AssumedValue(texts, Assumption::MajorRepair);
  assumed.major_repair_cycle = AssumedWhole(texts, Assumption::MajorRepairCycle);
  assumed.building_tax_relief_years = AssumedWhole(texts, Assumption::BuildingTaxReliefYears);
  assumed.useful_life = AssumedWhole(texts, Assumption::UsefulLife);
  assumed.equipment_share = AssumedValue(texts, Assumption::EquipmentShare);
  assumed.equipment_life = AssumedWhole(texts, Assumption::EquipmentLife);
  assumed.progressive_tax = AssumedChoice(texts, Assumption::TaxMethod, kProgressiveTaxText);
  assumed.other_income = AssumedValue(texts, Assumption::OtherIncome);
  assumed.other_income_tax = ProgressiveTax(assumed.other_income);
  assumed.tax_rate = AssumedValue(texts, Assumption::TaxRate);
  assumed.equal_principal = AssumedChoice(texts, Assumption::RepaymentMethod, kEqualPrincipalText);
  assumed.rate_change_year = AssumedWhole(texts, Assumption::RateChangeYear);
  assumed.rate_rise = AssumedValue(texts, Assumption::RateRise);
  assumed.rate_rise_every = AssumedWhole(texts, Assumption::RateRiseEvery);
  assumed.prepayment = AssumedValue(texts, Assumption::Prepayment);
  assumed.prepayment_year = AssumedWhole(texts, Assumption::PrepaymentYear);
  assumed.lower_payment = AssumedChoice(texts, Assumption::PrepaymentMode, kLowerPaymentText);
  return assumed;
}

// A row of the income tax's table: the rate and the deduction up to its
// top (10,000 yen).
struct TaxBracket {
  double top;
  double rate;
  double deduction;
};
constexpr auto kTaxBrackets = std::to_array<TaxBracket>({
    {195, 0.05, 0},
    {330, 0.10, 9.75},
    {695, 0.20, 42.75},
    {900, 0.23, 63.6},
    {1800, 0.33, 153.6},
    {4000, 0.40, 279.6},
    {std::numeric_limits<double>::infinity(), 0.45, 479.6},
});

// The loan paid month by month, as banks lend it: at the year's rate, by
// level payments (元利均等) or equal parts of the principal (元金均等), with
// one prepayment at the end of a year.
class LoanSchedule {
 public:
  LoanSchedule(const BaseFigures& base, const Assumed& assumed)
      : assumed_(assumed),
        balance_(base.loan),
        base_rate_(base.interest_rate),
        months_(base.repayment_years * 12) {
    if (!(months_ >= 1) || std::floor(months_) != months_)
      throw Stopped{{ProjectionStop::kMonthsNotWhole}};
  }

  // The year's rate (percent a year): the sheet's, raised from its year of
  // change, once or every so many years, and never below zero.
  double YearRate(int t) const {
    int rises = 0;
    if (assumed_.rate_change_year != 0 && t >= assumed_.rate_change_year) {
      rises = assumed_.rate_rise_every == 0
                  ? 1
                  : 1 + (t - assumed_.rate_change_year) / assumed_.rate_rise_every;
    }
    return std::fmax(0, base_rate_ + assumed_.rate_rise * rises);
  }

  // Pays the months of year t that fall within the term, before the loan
  // has ended, and the prepayment at the year's end, into the year.
  void PayYear(int t, ProjectionYear& year) {
    year[ProjectionColumn::Repayment] = 0;
    year[ProjectionColumn::Interest] = 0;
    year[ProjectionColumn::Principal] = 0;
    year[ProjectionColumn::Prepayment] = 0;
    year[ProjectionColumn::Rate] = YearRate(t);
    const double rate = year[ProjectionColumn::Rate] / 100 / 12;
    const double first = 12.0 * (t - 1) + 1;
    const double last = std::fmin(12.0 * t, months_);
    for (double month = first; month <= last && !ended_; ++month) PayMonth(month, rate, year);
    year[ProjectionColumn::LoanBalance] = balance_;
  }

  // Pays the months after the projection's last year to the loan's end.
  void PayToTheEnd(int years) {
    if (months_ > kLongestScheduledMonths) {
      total_interest_ = std::nan("");
      return;
    }
    ProjectionYear year;
    for (int t = years + 1; 12.0 * (t - 1) < months_ && !ended_; ++t) PayYear(t, year);
  }

  double TotalInterest() const { return total_interest_; }

  // The year of the last month with a payment: the term's last unless the
  // loan ended before it.
  double EndYear() const { return std::ceil((ended_ ? last_paid_ : months_) / 12); }

 private:
  void PayMonth(double month, double rate, ProjectionYear& year) {
    const double left = months_ - month + 1;
    // A level payment is set again whenever the rate changes; either is set
    // again after a prepayment that lowers the payment.
    if (month == 1 || reset_ || (!assumed_.equal_principal && rate != last_rate_)) {
      if (assumed_.equal_principal) {
        part_ = balance_ / left;
      } else if (rate == 0) {
        payment_ = balance_ / left;
      } else {
        const double growth = std::pow(1 + rate, left);
        payment_ = balance_ * rate * growth / (growth - 1);
      }
      reset_ = false;
    }
    last_rate_ = rate;
    const double interest = balance_ * rate;
    double principal = assumed_.equal_principal ? part_ : payment_ - interest;
    double payment = assumed_.equal_principal ? part_ + interest : payment_;
    // Before the last month, a principal that reaches the balance pays it
    // off and ends the loan.
    if (month < months_ && principal >= balance_) {
      principal = balance_;
      payment = balance_ + interest;
      ended_ = true;
    }
    balance_ = balance_ - principal;
    last_paid_ = month;
    total_interest_ += interest;
    year[ProjectionColumn::Repayment] += payment;
    year[ProjectionColumn::Interest] += interest;
    year[ProjectionColumn::Principal] += principal;
    if (month == 12.0 * assumed_.prepayment_year && assumed_.prepayment_year > 0 &&
        assumed_.prepayment > 0 && month < months_ && !ended_) {
      const double prepaid = std::fmin(assumed_.prepayment, balance_);
      balance_ = balance_ - prepaid;
      year[ProjectionColumn::Prepayment] += prepaid;
      if (balance_ <= 0) ended_ = true;
      reset_ = assumed_.lower_payment;
    }
  }

  const Assumed& assumed_;
  double balance_;
  double base_rate_;
  double months_;
  double payment_ = 0;    // the level payment
  double part_ = 0;       // the equal part of the principal
  double last_rate_ = 0;  // the month before's rate
  bool reset_ = false;    // the payment is set again next month
  bool ended_ = false;    // paid off before the term's end
  double last_paid_ = 0;
  double total_interest_ = 0;
};

ProjectionYear YearOf(int t, const BaseFigures& base, const Assumed& assumed, LoanSchedule& loan,
                      double cumulative_before) {
  using C = ProjectionColumn;
  ProjectionYear year;
  const double occupancy = 1 - assumed.vacancy / 100;
  const double rent_factor = std::pow(1 - assumed.rent_decline / 100, t - 1);
  year[C::Income] = base.year1_income * occupancy * rent_factor;
  year[C::Fee] = base.year1_fee * occupancy * rent_factor;
  year[C::LandTax] = base.land_tax;
  year[C::BuildingTax] =
      t <= assumed.building_tax_relief_years ? base.halved_building_tax : base.building_tax;
  year[C::MajorRepair] = t % assumed.major_repair_cycle == 0 ? assumed.major_repair : 0;
  loan.PayYear(t, year);
  year[C::CashFlow] = year[C::Income] - year[C::Repayment] - year[C::LandTax] -
                      year[C::BuildingTax] - year[C::Fee] - year[C::MajorRepair] -
                      year[C::Prepayment];
  // The body first, then the equipment.
  const double body =
      t <= assumed.useful_life
          ? base.total_building_cost * (1 - assumed.equipment_share / 100) / assumed.useful_life
          : 0;
  const double equipment =
      t <= assumed.equipment_life
          ? base.total_building_cost * assumed.equipment_share / 100 / assumed.equipment_life
          : 0;
  year[C::Depreciation] = body + equipment;
  year[C::TaxableIncome] = year[C::Income] - year[C::LandTax] - year[C::BuildingTax] -
                           year[C::Fee] - year[C::MajorRepair] - year[C::Interest] -
                           year[C::Depreciation];
  // By the tables, the tax the rent adds to the tax on the other income; a
  // loss takes off the other income's tax, down to none and no further.
  year[C::IncomeTax] =
      assumed.progressive_tax
          ? ProgressiveTax(assumed.other_income + year[C::TaxableIncome]) - assumed.other_income_tax
          : year[C::TaxableIncome] * assumed.tax_rate / 100;
  year[C::AfterTaxCashFlow] = year[C::CashFlow] - year[C::IncomeTax];
  year[C::Cumulative] = cumulative_before + year[C::AfterTaxCashFlow];
  return year;
}

}  // namespace

std::string_view AssumptionKey(Assumption assumption) { return RowOf(assumption).key; }

std::string_view AssumptionDefaultText(Assumption assumption) {
  return RowOf(assumption).default_text;
}

NumberRange RangeOf(Assumption assumption) { return RowOf(assumption).range; }

AssumptionTexts DefaultAssumptionTexts() {
  AssumptionTexts texts;
  // AssumptionPosition is the enumerator's value, so the enum and kAssumptions must keep the same
  // order.
  for (const Assumption assumption : kAssumptions)
    texts[AssumptionPosition(assumption)] = std::string(AssumptionDefaultText(assumption));
  return texts;
}

std::string_view ProjectionColumnKey(ProjectionColumn column) {
  switch (column) {
    case ProjectionColumn::Income:
      return "Income";
    case ProjectionColumn::Fee:
      return "Fee";
    case ProjectionColumn::LandTax:
      return "LandTax";
    case ProjectionColumn::BuildingTax:
      return "BuildingTax";
    case ProjectionColumn::MajorRepair:
      return "MajorRepair";
    case ProjectionColumn::Repayment:
      return "Repayment";
    case ProjectionColumn::Interest:
      return "Interest";
    case ProjectionColumn::Principal:
      return "Principal";
    case ProjectionColumn::CashFlow:
      return "CashFlow";
    case ProjectionColumn::Depreciation:
      return "Depreciation";
    case ProjectionColumn::TaxableIncome:
      return "TaxableIncome";
    case ProjectionColumn::IncomeTax:
      return "IncomeTax";
    case ProjectionColumn::AfterTaxCashFlow:
      return "AfterTaxCashFlow";
    case ProjectionColumn::Cumulative:
      return "Cumulative";
    case ProjectionColumn::LoanBalance:
      return "LoanBalance";
    case ProjectionColumn::Prepayment:
      return "Prepayment";
    case ProjectionColumn::Rate:
      return "Rate";
  }
  return {};
}

ProjectionOutcome ProjectPlan(const PlanSheet& completed, const AssumptionTexts& assumptions) {
  try {
    // The assumptions first: they are what the user of the projection types.
    const Assumed assumed = AssumedOf(assumptions);
    const BaseFigures base = BaseFiguresOf(completed);
    LoanSchedule loan(base, assumed);
    Projection projection;
    projection.leaves_out_repairs_or_tax =
        assumed.major_repair == 0 || (!assumed.progressive_tax && assumed.tax_rate == 0);
    projection.years.reserve(static_cast<std::size_t>(assumed.years));
    double cumulative = 0;
    for (int t = 1; t <= assumed.years; ++t) {
      const ProjectionYear& year =
          projection.years.emplace_back(YearOf(t, base, assumed, loan, cumulative));
      cumulative = year[ProjectionColumn::Cumulative];
      if (!projection.cumulative_negative_year && cumulative < 0)
        projection.cumulative_negative_year = t;
      if (!projection.first_negative_cash_flow_year && year[ProjectionColumn::AfterTaxCashFlow] < 0)
        projection.first_negative_cash_flow_year = t;
    }
    loan.PayToTheEnd(assumed.years);
    projection.loan_end_year = loan.EndYear();
    projection.total_interest = loan.TotalInterest();
    // The regular principal, the prepayment apart.
    for (int t = 1; t <= assumed.years && t <= projection.loan_end_year; ++t) {
      const ProjectionYear& year = projection.years[static_cast<std::size_t>(t - 1)];
      if (year[ProjectionColumn::Principal] > year[ProjectionColumn::Depreciation]) {
        projection.dead_cross_year = t;
        break;
      }
    }
    return projection;
  } catch (const Stopped& stopped) {
    return stopped.failure;
  }
}

std::optional<YearFigure> LowestAfterTaxCashFlow(const Projection& projection) {
  std::optional<YearFigure> lowest;
  for (std::size_t i = 0; i < projection.years.size(); ++i) {
    const double value = projection.years[i][ProjectionColumn::AfterTaxCashFlow];
    // A year without a value might be the lowest: no year is known then.
    if (std::isnan(value)) return std::nullopt;
    if (!lowest || value < lowest->value) lowest = YearFigure{static_cast<int>(i + 1), value};
  }
  // Beyond the range of a double the lowest has no value, nor its year.
  if (lowest && !std::isfinite(lowest->value)) return std::nullopt;
  return lowest;
}

double ProgressiveTax(double amount) {
  // A loss beyond any figure has no tax that can be named.
  if (!std::isfinite(amount)) return amount > 0 ? amount : std::nan("");
  // The taxable amount cut to 1,000 yen.
  const double y = std::floor(amount * 10) / 10;
  if (y <= 0) return 0;
  const TaxBracket& bracket =
      *std::ranges::find_if(kTaxBrackets, [y](const TaxBracket& row) { return y <= row.top; });
  const double income_tax = y * bracket.rate - bracket.deduction;
  // With the reconstruction tax of 2.1 %, and the resident tax of 10 %,
  // each cut to 100 yen.
  return std::floor(income_tax * 1.021 * 100) / 100 + std::floor(y * 0.1 * 100) / 100;
}

std::optional<std::string> ProjectionFigureText(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return OneDecimalText(value);
}

std::optional<std::string> ProjectionCellText(ProjectionColumn column, double value) {
  if (column != ProjectionColumn::Rate) return ProjectionFigureText(value);
  if (!std::isfinite(value)) return std::nullopt;
  return AtMostThreeDecimalsText(value);
}

}  // namespace plan
