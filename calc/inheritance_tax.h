#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "number_range.h"
#include "plan_projection.h"
#include "plan_sheet.h"

namespace plan {

// What building does to the landowner's inheritance tax: land with a let
// building on it is valued lower, the building at its assessed value less
// the tenants' share (or, within five years of building, at 80 % of its
// cost), and the loan is deducted unless group credit life insurance repays
// it; as the loan is repaid and the rent piles up as cash, the estate grows
// again. An estimate of the total inheritance tax (相続税の総額) under legal
// shares, and of what the heirs pay of it after the spouse's reduction,
// without other credits, in units of 10,000 yen.
enum class EstateInput {
  OtherAssets,     // the rest of the estate, net of debts; any number
  Spouse,          // 0 (none) or 1
  Children,        // whole, 0 to 20; with the spouse at least one heir
  RoadPriceRatio,  // the road price as percent of the market price, 0 < x ≤ 100
  LeaseholdRatio,  // 借地権割合 of the area, percent, 0 to 90
  LetRatio,        // percent of the units let, 0 to 100
  SmallLotRelief,  // 1: the first 200 m² of let land valued at half
  // 1: the owner has let on a business scale for more than three years, so
  // that land newly let within three years keeps the relief.
  LendingOver3Years,
  // 1: a building acquired or built within five years before the death is
  // valued at 80 % of its cost (from 2027).
  RecentValuation,
  GroupCreditLife,  // 1: the loan is repaid by group credit life insurance
};

inline constexpr auto kEstateInputs = std::to_array<EstateInput>({
    EstateInput::OtherAssets,
    EstateInput::Spouse,
    EstateInput::Children,
    EstateInput::RoadPriceRatio,
    EstateInput::LeaseholdRatio,
    EstateInput::LetRatio,
    EstateInput::SmallLotRelief,
    EstateInput::LendingOver3Years,
    EstateInput::RecentValuation,
    EstateInput::GroupCreditLife,
});

// The key of plan files and plan-calc ("OtherAssets"), the text a new plan
// starts with ("0") and the range.
std::string_view EstateInputKey(EstateInput input);
std::string_view EstateInputDefaultText(EstateInput input);
NumberRange RangeOf(EstateInput input);

// The inputs' texts as typed, in the order of kEstateInputs.
using EstateInputTexts = std::array<std::string, kEstateInputs.size()>;
EstateInputTexts DefaultEstateInputTexts();

constexpr std::size_t EstateInputPosition(EstateInput input) {
  return static_cast<std::size_t>(input);
}

// The estate with the building at one time: at completion (year 0) and
// after a year of the projection.
struct EstateYear {
  int year = 0;
  double cash = 0;            // the own funds not spent, and the cash flow piled up
  double debt = 0;            // the loan still owed
  double debt_deducted = 0;   // of it, what the estate is charged with
  double relief = 0;          // the small-lot relief taken off the land
  double building_value = 0;  // what the building is valued at that year
  double estate_with = 0;     // what the estate is valued at
  double tax_with = 0;        // the total inheritance tax on it
  double tax_saved = 0;       // against not building; negative when it costs
  double payable_with = 0;    // what the heirs pay of tax_with
  double payable_saved = 0;   // against not building; negative when it costs
};

struct InheritanceEstimate {
  double land_value_let = 0;      // the land under a let building, without the relief
  double building_value_let = 0;  // the let building at its assessed value
  double estate_without = 0;      // the estate if nothing is built
  double tax_without = 0;
  double payable_without = 0;     // what the heirs pay of tax_without
  std::vector<EstateYear> years;  // year 0, every fifth year, and the last
};

enum class EstateStop {
  kInputNotANumber,  // input: which
  kInputOutOfRange,  // input: which
  kNoHeirs,          // neither spouse nor child
  kSheetUnreadable,  // field: a Text1 or Lbl that does not read as a number
};

struct EstateFailure {
  EstateStop stop;
  EstateInput input = EstateInput::OtherAssets;
  FieldRef field{FieldArray::Text1, 0};

  friend bool operator==(const EstateFailure&, const EstateFailure&) = default;
};

using EstateOutcome = std::variant<InheritanceEstimate, EstateFailure>;

// The estimate for a completed plan and its projection. Double precision,
// each figure in the order its rule is written.
EstateOutcome EstimateInheritance(const PlanSheet& completed, const Projection& projection,
                                  const EstateInputTexts& inputs);

// Who inherits under the legal shares: one value, so that the spouse and
// the number of children cannot change places in a call.
struct Heirs {
  bool spouse = false;
  int children = 0;
};

// The total inheritance tax on an estate of that value: less the basic
// deduction of 3,000 and 600 an heir, shared out by the legal shares, each
// share cut to a thousand yen and taxed by the progressive table, the sum
// cut to a hundred yen.
double InheritanceTaxTotal(double estate, Heirs heirs);

// What the heirs pay of a total tax: each child's legal share of it cut to
// a hundred yen, summed; the spouse's share is taken off whole by the
// spouse's reduction (配偶者の税額軽減), and without a child nothing is left.
double InheritanceTaxPayable(double tax_total, Heirs heirs);

}  // namespace plan
