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

}  // namespace plan
