#include "further_inputs.h"

#include "number_text.h"

namespace plan {

std::string_view FurtherInputKey(std::size_t position) {
  if (position < kAssumptions.size()) return AssumptionKey(kAssumptions[position]);
  return EstateInputKey(kEstateInputs[position - kAssumptions.size()]);
}

std::optional<std::size_t> FurtherInputOfKey(std::string_view key) {
  for (std::size_t position = 0; position < kFurtherInputCount; ++position) {
    if (FurtherInputKey(position) == key) return position;
  }
  return std::nullopt;
}

std::string& FurtherInputText(FurtherInputs& inputs, std::size_t position) {
  if (position < kAssumptions.size()) return inputs.assumptions[position];
  return inputs.estate[position - kAssumptions.size()];
}

const std::string& FurtherInputText(const FurtherInputs& inputs, std::size_t position) {
  return FurtherInputText(const_cast<FurtherInputs&>(inputs), position);
}

FurtherInputKind KindOf(Assumption) {
  // Every assumption of the projection is a number.
  return FurtherInputKind::kNumber;
}

FurtherInputKind KindOf(EstateInput input) {
  switch (input) {
    case EstateInput::Spouse:
    case EstateInput::SmallLotRelief:
      return FurtherInputKind::kYesNo;
    case EstateInput::OtherAssets:
    case EstateInput::Children:
    case EstateInput::RoadPriceRatio:
    case EstateInput::LeaseholdRatio:
    case EstateInput::LetRatio:
      break;
  }
  return FurtherInputKind::kNumber;
}

FurtherInputKind FurtherInputKindAt(std::size_t position) {
  if (position < kAssumptions.size()) return KindOf(kAssumptions[position]);
  return KindOf(kEstateInputs[position - kAssumptions.size()]);
}

std::optional<bool> YesNoOf(std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  if (!parsed.ok()) return std::nullopt;
  if (parsed.value == 1) return true;
  if (parsed.value == 0) return false;
  return std::nullopt;
}

}  // namespace plan
