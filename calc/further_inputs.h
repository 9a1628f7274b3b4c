#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "inheritance_tax.h"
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

// "Years", "OtherAssets".
std::string_view FurtherInputKey(std::size_t position);

// The position of the input a key names; none for a key that names none.
std::optional<std::size_t> FurtherInputOfKey(std::string_view key);

std::string& FurtherInputText(FurtherInputs& inputs, std::size_t position);
const std::string& FurtherInputText(const FurtherInputs& inputs, std::size_t position);

// What a further input is typed as: a number, or a choice of yes or no
// (「配偶者がいる」), which the windows show as a check box and files and
// plan-calc write as "1" or "0", the number the calculations read.
enum class FurtherInputKind { kNumber, kYesNo };
FurtherInputKind KindOf(Assumption assumption);
FurtherInputKind KindOf(EstateInput input);
FurtherInputKind FurtherInputKindAt(std::size_t position);

inline constexpr std::string_view kYesText = "1";
inline constexpr std::string_view kNoText = "0";

// What a yes/no input's text says: yes for a text that reads as 1, no for
// one that reads as 0, none for any other (which the calculations refuse,
// and which stays as it was written until the user chooses).
std::optional<bool> YesNoOf(std::string_view text);

}  // namespace plan
