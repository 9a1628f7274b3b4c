#include "inheritance_tax.h"

#include <algorithm>
#include <cmath>

#include "further_inputs.h"
#include "number_text.h"
#include "plan_fields.h"

namespace plan {
namespace {

struct Stopped {
  EstateFailure failure;
};

double SheetValue(const PlanSheet& sheet, FieldRef field) {
  // Input and result texts have separate parsers, so the field's array decides which one reads it.
  const ParsedNumber parsed = field.array == FieldArray::Text1
                                  ? ParseNumber(sheet.InputText(field.index))
                                  : ParseResultNumber(sheet.ResultText(field.index));
  // OtherAssets only fills the input's place here; the field tells what could not be read.
  if (!parsed.ok()) throw Stopped{{EstateStop::kSheetUnreadable, EstateInput::OtherAssets, field}};
  return parsed.value;
}

double InputValue(const EstateInputTexts& texts, EstateInput input) {
  const ParsedNumber parsed = ParseNumber(texts[EstateInputPosition(input)]);
  if (!parsed.ok()) throw Stopped{{EstateStop::kInputNotANumber, input}};
  // Tested after parsing, so text that is no number and a number out of range stop with different
  // reasons.
  if (!RangeOf(input).Contains(parsed.value)) throw Stopped{{EstateStop::kInputOutOfRange, input}};
  return parsed.value;
}

struct Inputs {
  double other_assets;
  Heirs heirs;
  double road_price_ratio;
  double leasehold_ratio;
  double let_ratio;
  bool small_lot_relief;
  bool lending_over_3_years;
  bool recent_valuation;
  bool group_credit_life;
};

Inputs InputsOf(const EstateInputTexts& texts) {
  Inputs inputs{};
  inputs.other_assets = InputValue(texts, EstateInput::OtherAssets);
  inputs.heirs.spouse = InputValue(texts, EstateInput::Spouse) == 1;
  inputs.heirs.children = static_cast<int>(InputValue(texts, EstateInput::Children));
  inputs.road_price_ratio = InputValue(texts, EstateInput::RoadPriceRatio);
  inputs.leasehold_ratio = InputValue(texts, EstateInput::LeaseholdRatio);
  inputs.let_ratio = InputValue(texts, EstateInput::LetRatio);
  inputs.small_lot_relief = InputValue(texts, EstateInput::SmallLotRelief) == 1;
  inputs.lending_over_3_years = InputValue(texts, EstateInput::LendingOver3Years) == 1;
  inputs.recent_valuation = InputValue(texts, EstateInput::RecentValuation) == 1;
  inputs.group_credit_life = InputValue(texts, EstateInput::GroupCreditLife) == 1;
  if (!inputs.heirs.spouse && inputs.heirs.children < 1) throw Stopped{{EstateStop::kNoHeirs}};
  return inputs;
}

// The progressive table of the inheritance tax on one heir's share a: the
// rate and the deduction of the bracket a falls in.
double TaxOnShare(double a) {
  struct Bracket {
    double up_to;
    double rate;
    double deduction;
  };
  // The brackets must stay in increasing order, as the first that fits is taken. The deductions
  // make them meet without a jump: at 3000 both 3000 * 0.15 - 50 and 3000 * 0.20 - 200 give 400.
  constexpr Bracket kBrackets[] = {
      {1000, 0.10, 0},     {3000, 0.15, 50},    {5000, 0.20, 200},   {10000, 0.30, 700},
      {20000, 0.40, 1700}, {30000, 0.45, 2700}, {60000, 0.50, 4200},
  };
  for (const Bracket& bracket : kBrackets) {
    if (a <= bracket.up_to) return a * bracket.rate - bracket.deduction;
  }
  return a * 0.55 - 7200;
}

// One share of X, cut to a thousand yen (a tenth of the unit).
double ShareOf(double x, double share) { return std::floor(x * share * 10) / 10; }

// The years the estimate shows: completion, every fifth year, and the last.
std::vector<int> EstimateYears(int last) {
  // A last year of 12 gives 0, 5, 10, 12; 35 is reached by the fives and is not added twice. A
  // last year of 0 gives completion alone, so back() has an element.
  std::vector<int> years;
  for (int t = 0; t <= last; t += 5) years.push_back(t);
  if (years.back() != last) years.push_back(last);
  return years;
}

}  // namespace

std::string_view EstateInputKey(EstateInput input) { return RowOf(input).key; }

std::string_view EstateInputDefaultText(EstateInput input) { return RowOf(input).default_text; }

NumberRange RangeOf(EstateInput input) { return RowOf(input).range; }

EstateInputTexts DefaultEstateInputTexts() {
  EstateInputTexts texts;
  for (const EstateInput input : kEstateInputs)
    texts[EstateInputPosition(input)] = std::string(EstateInputDefaultText(input));
  return texts;
}

double InheritanceTaxTotal(double estate, Heirs heirs) {
  const int count = (heirs.spouse ? 1 : 0) + heirs.children;
  const double x = estate - (3000 + 600.0 * count);
  if (x <= 0) return 0;
  double sum = 0;
  if (heirs.spouse) sum += TaxOnShare(ShareOf(x, heirs.children > 0 ? 0.5 : 1.0));
  if (heirs.children > 0) {
    const double child_share = (heirs.spouse ? 0.5 : 1.0) / heirs.children;
    for (int child = 0; child < heirs.children; ++child) sum += TaxOnShare(ShareOf(x, child_share));
  }
  return std::floor(sum * 100) / 100;
}

double InheritanceTaxPayable(double tax_total, Heirs heirs) {
  if (tax_total == 0 || heirs.children < 1) return 0;
  const double child_share = (heirs.spouse ? 0.5 : 1.0) / heirs.children;
  double sum = 0;
  for (int child = 0; child < heirs.children; ++child)
    sum += std::floor(tax_total * child_share * 100) / 100;
  return sum;
}

EstateOutcome EstimateInheritance(const PlanSheet& completed, const Projection& projection,
                                  const EstateInputTexts& texts) {
  try {
    const Inputs in = InputsOf(texts);
    const double land_area = SheetValue(completed, {FieldArray::Text1, kLandArea});
    const double price_per_tsubo = SheetValue(completed, {FieldArray::Text1, kLandPricePerTsubo});
    const double construction_cost = SheetValue(completed, {FieldArray::Text1, kConstructionCost});
    const double loan = SheetValue(completed, {FieldArray::Text1, kLoanAmount});
    const double total_cost = SheetValue(completed, {FieldArray::Lbl, kTotalBuildingCost});

    InheritanceEstimate estimate;
    // The land as if vacant, at the road price.
    const double vacant_land = land_area * price_per_tsubo * in.road_price_ratio / 100;
    // Less the tenants' right in the land (借家権 30 % of the area's
    // leasehold share), for the part let.
    estimate.land_value_let =
        vacant_land * (1 - in.leasehold_ratio / 100 * 0.3 * in.let_ratio / 100);
    // The sheet's assessed value (60 % of the cost), less the tenants' 30 %.
    estimate.building_value_let = construction_cost * 0.6 * (1 - 0.3 * in.let_ratio / 100);
    // Without the building the own funds stay cash.
    estimate.estate_without = in.other_assets + vacant_land + std::fmax(total_cost - loan, 0);
    estimate.tax_without = InheritanceTaxTotal(estimate.estate_without, in.heirs);
    estimate.payable_without = InheritanceTaxPayable(estimate.tax_without, in.heirs);

    // The relief halves the first 200 m² of let land (1 坪 is 400/121 m²),
    // but not land first let within three years before the death, unless
    // the owner already let on a business scale for longer.
    const bool relief_possible = in.small_lot_relief && land_area > 0;
    const double spare_loan = std::fmax(loan - total_cost, 0);
    for (const int t : EstimateYears(static_cast<int>(projection.years.size()))) {
      EstateYear year;
      year.year = t;
      const ProjectionYear* after =
          t > 0 ? &projection.years[static_cast<std::size_t>(t - 1)] : nullptr;
      year.cash = spare_loan + (after ? (*after)[ProjectionColumn::Cumulative] : 0);
      year.debt = after ? (*after)[ProjectionColumn::LoanBalance] : loan;
      // Group credit life insurance repays the loan at the death.
      year.debt_deducted = in.group_credit_life ? 0 : year.debt;
      year.relief =
          relief_possible && (t > 3 || in.lending_over_3_years)
              ? estimate.land_value_let * std::fmin(1, 200 / (land_area * 400 / 121)) * 0.5
              : 0;
      // From 2027 a let building acquired or built within five years
      // before the death is valued at 80 % of its acquisition price.
      year.building_value =
          in.recent_valuation && t <= 5 ? total_cost * 0.8 : estimate.building_value_let;
      year.estate_with = in.other_assets + estimate.land_value_let - year.relief +
                         year.building_value + year.cash - year.debt_deducted;
      year.tax_with = InheritanceTaxTotal(year.estate_with, in.heirs);
      year.tax_saved = estimate.tax_without - year.tax_with;
      year.payable_with = InheritanceTaxPayable(year.tax_with, in.heirs);
      year.payable_saved = estimate.payable_without - year.payable_with;
      estimate.years.push_back(year);
    }
    return estimate;
  } catch (const Stopped& stopped) {
    return stopped.failure;
  }
}

}  // namespace plan
