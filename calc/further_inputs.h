#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "inheritance_tax.h"
#include "number_range.h"
#include "plan_projection.h"

namespace plan {

// What a plan holds beside the sheet's thirteen inputs: the assumptions of
// the projection and the figures of the estate. The sheet never reads them;
// the windows beside it do, and plan files and plan-calc carry them as
// lines "Key=TEXT".
struct FurtherInputs {
  AssumptionTexts assumptions = DefaultAssumptionTexts();
  EstateInputTexts estate = DefaultEstateInputTexts();

  friend bool operator==(const FurtherInputs&, const FurtherInputs&) = default;
};

// Each further input has a position: the assumptions first, then the
// estate's figures, the order files write them in.
inline constexpr std::size_t kFurtherInputCount = kAssumptions.size() + kEstateInputs.size();

constexpr std::size_t FurtherInputPosition(Assumption assumption) {
  return AssumptionPosition(assumption);
}
constexpr std::size_t FurtherInputPosition(EstateInput input) {
  return kAssumptions.size() + EstateInputPosition(input);
}

// What a further input is typed as: a number (whole or not, as its range
// says), a choice of yes or no (「配偶者がいる」), which the windows show
// as a check box and files and plan-calc write as "1" or "0", the number
// the calculations read, or a choice among words (「累進」「一定」), which
// the windows show as a list to choose from and files and plan-calc write
// as the number of the word chosen.
enum class FurtherInputKind { kNumber, kYesNo, kChoice };

// TaxMethod's choices, in the order the windows list them.
inline constexpr std::array<std::string_view, 2> kTaxMethodChoices = {kProgressiveTaxText,
                                                                      kFlatTaxText};
// RepaymentMethod's and PrepaymentMode's, likewise.
inline constexpr std::array<std::string_view, 2> kRepaymentMethodChoices = {kLevelPaymentText,
                                                                            kEqualPrincipalText};
inline constexpr std::array<std::string_view, 2> kPrepaymentModeChoices = {kShorterTermText,
                                                                           kLowerPaymentText};

// Everything the program knows of a further input but its words (those are
// in wording/further_input_captions.h, a row for each of these).
struct FurtherInputRow {
  std::string_view key;  // of plan files and plan-calc: "Years"
  FurtherInputKind kind;
  std::string_view default_text;  // what a new plan starts with
  NumberRange range;              // what the calculations accept
  int since_version;              // the plan file's version that first held it
  std::string_view older_text;    // what a file from before reads
  // A choice's texts, in the order the windows list them; its words are in
  // the same order in the wording.
  std::span<const std::string_view> choices = {};
};

// The one description of every further input, by position. An input more
// is a row here, its rule in the calculation that reads it, and its words.
inline constexpr std::array<FurtherInputRow, kFurtherInputCount> kFurtherInputRows = {{
    // The projection's assumptions came with the plan file's version 2, the
    // building's parts and the tax by its tables with version 4, the loan's
    // with version 5.
    {"Years", FurtherInputKind::kNumber, "35", {1, true, 50, true, true}, 2, "35"},
    {"Vacancy", FurtherInputKind::kNumber, "5", {0, true, 100, false, false}, 2, "5"},
    {"RentDecline", FurtherInputKind::kNumber, "1", {-100, false, 100, false, false}, 2, "1"},
    {"MajorRepair", FurtherInputKind::kNumber, "0", {0, true, std::nullopt, true, false}, 2, "0"},
    {"MajorRepairCycle", FurtherInputKind::kNumber, "15", {1, true, 100, true, true}, 2, "15"},
    // A building is halved for three years, five when it is fire-resistant
    // of three storeys or more.
    {"BuildingTaxReliefYears", FurtherInputKind::kNumber, "3", {0, true, 5, true, true}, 4, "3"},
    // A wooden building's useful life for tax.
    {"UsefulLife", FurtherInputKind::kNumber, "22", {1, true, 100, true, true}, 2, "22"},
    // Builders and tax returns depreciate about a fifth of the cost as
    // equipment over 15 years; a file from before depreciated the whole
    // building over one life, and opens so.
    {"EquipmentShare", FurtherInputKind::kNumber, "20", {0, true, 100, true, false}, 4, "0"},
    {"EquipmentLife", FurtherInputKind::kNumber, "15", {1, true, 100, true, true}, 4, "15"},
    // A file from before taxed at TaxRate alone, and opens so.
    {"TaxMethod",
     FurtherInputKind::kChoice,
     kProgressiveTaxText,
     {0, true, 1, true, true},
     4,
     kFlatTaxText,
     kTaxMethodChoices},
    {"OtherIncome", FurtherInputKind::kNumber, "0", {0, true, std::nullopt, true, false}, 4, "0"},
    {"TaxRate", FurtherInputKind::kNumber, "0", {0, true, 100, true, false}, 2, "0"},
    // The loan as banks lend it came with version 5; a file from before
    // lent at one rate by level payments, which the defaults are.
    {"RepaymentMethod",
     FurtherInputKind::kChoice,
     kLevelPaymentText,
     {1, true, 2, true, true},
     5,
     kLevelPaymentText,
     kRepaymentMethodChoices},
    {"RateChangeYear", FurtherInputKind::kNumber, "0", {0, true, 50, true, true}, 5, "0"},
    {"RateRise", FurtherInputKind::kNumber, "1", {-100, false, 100, false, false}, 5, "1"},
    {"RateRiseEvery", FurtherInputKind::kNumber, "0", {0, true, 50, true, true}, 5, "0"},
    {"Prepayment", FurtherInputKind::kNumber, "0", {0, true, std::nullopt, true, false}, 5, "0"},
    {"PrepaymentYear", FurtherInputKind::kNumber, "0", {0, true, 50, true, true}, 5, "0"},
    {"PrepaymentMode",
     FurtherInputKind::kChoice,
     kShorterTermText,
     {1, true, 2, true, true},
     5,
     kShorterTermText,
     kPrepaymentModeChoices},
    // The estate's figures came with version 3.
    {"OtherAssets",
     FurtherInputKind::kNumber,
     "0",
     {std::nullopt, true, std::nullopt, true, false},
     3,
     "0"},
    {"Spouse", FurtherInputKind::kYesNo, "1", {0, true, 1, true, true}, 3, "1"},
    {"Children", FurtherInputKind::kNumber, "2", {0, true, 20, true, true}, 3, "2"},
    // Road prices are set at about 80 % of the market.
    {"RoadPriceRatio", FurtherInputKind::kNumber, "80", {0, false, 100, true, false}, 3, "80"},
    {"LeaseholdRatio", FurtherInputKind::kNumber, "60", {0, true, 90, true, false}, 3, "60"},
    {"LetRatio", FurtherInputKind::kNumber, "100", {0, true, 100, true, false}, 3, "100"},
    {"SmallLotRelief", FurtherInputKind::kYesNo, "0", {0, true, 1, true, true}, 3, "0"},
    // The rules of the relief's three years, the 2027 valuation and group
    // credit life came with version 4; an older plan takes the defaults.
    {"LendingOver3Years", FurtherInputKind::kYesNo, "0", {0, true, 1, true, true}, 4, "0"},
    {"RecentValuation", FurtherInputKind::kYesNo, "1", {0, true, 1, true, true}, 4, "1"},
    {"GroupCreditLife", FurtherInputKind::kYesNo, "0", {0, true, 1, true, true}, 4, "0"},
}};

constexpr const FurtherInputRow& RowOf(Assumption assumption) {
  return kFurtherInputRows[FurtherInputPosition(assumption)];
}
constexpr const FurtherInputRow& RowOf(EstateInput input) {
  return kFurtherInputRows[FurtherInputPosition(input)];
}

FurtherInputKind KindOf(Assumption assumption);
FurtherInputKind KindOf(EstateInput input);
FurtherInputKind FurtherInputKindAt(std::size_t position);

// The further inputs a plan file of a version holds without their lines:
// the older_text of each input that came with a later version, the default
// of the others.
FurtherInputs FileInputsOfVersion(int version);

// "Years", "OtherAssets".
std::string_view FurtherInputKey(std::size_t position);

// The position of the input a key names; none for a key that names none.
std::optional<std::size_t> FurtherInputOfKey(std::string_view key);

std::string& FurtherInputText(FurtherInputs& inputs, std::size_t position);
const std::string& FurtherInputText(const FurtherInputs& inputs, std::size_t position);

inline constexpr std::string_view kYesText = "1";
inline constexpr std::string_view kNoText = "0";

// What a yes/no input's text says: yes for a text that reads as 1, no for
// one that reads as 0, none for any other (which the calculations refuse,
// and which stays as it was written until the user chooses).
std::optional<bool> YesNoOf(std::string_view text);

// Which of a choice's texts a text reads as (the index in its row's
// choices); none for a text that reads as none of them (which the
// calculations refuse, and which stays as it was written until the user
// chooses).
std::optional<std::size_t> ChoiceOf(std::size_t position, std::string_view text);

}  // namespace plan
