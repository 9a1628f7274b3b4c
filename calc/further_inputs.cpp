/*
 * Looks up and interprets the further inputs through one table, kFurtherInputRows. A position
 * indexes that table and also selects the matching text in FurtherInputs, so both must keep the
 * same order. Functions that take a position do no bounds check and need one below
 * kFurtherInputCount.
 */
#include "further_inputs.h"

#include "number_text.h"

namespace plan {

std::string_view FurtherInputKey(std::size_t position) { return kFurtherInputRows[position].key; }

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
  // The other overload only picks a string and writes nothing, so dropping const here modifies no
  // input.
  return FurtherInputText(const_cast<FurtherInputs&>(inputs), position);
}

FurtherInputKind KindOf(Assumption assumption) { return RowOf(assumption).kind; }
FurtherInputKind KindOf(EstateInput input) { return RowOf(input).kind; }
FurtherInputKind FurtherInputKindAt(std::size_t position) {
  return kFurtherInputRows[position].kind;
}

FurtherInputs FileInputsOfVersion(int version) {
  FurtherInputs inputs;
  for (std::size_t position = 0; position < kFurtherInputCount; ++position) {
    const FurtherInputRow& row = kFurtherInputRows[position];
    // For version 3, EquipmentShare (since 4) becomes "0" instead of its default "20", while
    // OtherAssets (since 3) keeps its default.
    if (row.since_version > version) FurtherInputText(inputs, position) = row.older_text;
  }
  return inputs;
}

std::optional<bool> YesNoOf(std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  if (!parsed.ok()) return std::nullopt;
  if (parsed.value == 1) return true;
  if (parsed.value == 0) return false;
  return std::nullopt;
}

std::optional<std::size_t> ChoiceOf(std::size_t position, std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  if (!parsed.ok()) return std::nullopt;
  const auto choices = kFurtherInputRows[position].choices;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // Compares values, not spelling, so "1" and "1.0" select the same choice; a row without
    // choices never matches.
    if (ParseNumber(choices[i]).value == parsed.value) return i;
  }
  return std::nullopt;
}

}  // namespace plan
