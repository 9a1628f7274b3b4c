/*
 * Joins two arrays under one running position: below kAssumptions.size() it indexes the
 * assumptions, and from there on, less that size, the estate's figures. Positions must be below
 * kFurtherInputCount.
 */
#include "further_inputs.h"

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
  // Casting const away is harmless here: the other overload only picks an element and writes
  // nothing.
  return FurtherInputText(const_cast<FurtherInputs&>(inputs), position);
}

}  // namespace plan
