/*
 * Holds a sheet's texts, with each result in one of two places: a pointer to an input's text,
 * which wins when set, or a string of its own. Both ways of writing a result update the two
 * together, so an earlier text never shows through. Inputs are replaced whole, never edited in
 * place.
 */
#include "memory_plan_sheet.h"

#include <stdexcept>

namespace plan {
namespace {

int CheckedInput(int index) {
  if (!IsInputField(index))
    throw std::out_of_range("no input field Text1(" + std::to_string(index) + ")");
  return index;
}

int CheckedResult(int index) {
  if (!IsResultField(index))
    throw std::out_of_range("no result field Lbl(" + std::to_string(index) + ")");
  return index;
}

}  // namespace

MemoryPlanSheet::MemoryPlanSheet() {
  // One empty text serves every slot, so reading an input not yet typed never meets a null
  // pointer.
  const auto empty = std::make_shared<const std::string>();
  inputs_.fill(empty);
}

std::string MemoryPlanSheet::InputText(int index) const { return *inputs_[CheckedInput(index)]; }

std::string MemoryPlanSheet::ResultText(int index) const {
  const int checked = CheckedResult(index);
  return shared_results_[checked] ? *shared_results_[checked] : results_[checked];
}

void MemoryPlanSheet::SetResultText(int index, std::string_view text) {
  const int checked = CheckedResult(index);
  shared_results_[checked].reset();
  results_[checked] = text;
}

void MemoryPlanSheet::CopyToResult(FieldRef from, int index) {
  // Only inputs are held by pointer; a result as the source goes the base class's way.
  if (from.array != FieldArray::Text1) return PlanSheet::CopyToResult(from, index);
  const int checked = CheckedResult(index);
  results_[checked].clear();
  shared_results_[checked] = inputs_[CheckedInput(from.index)];
}

void MemoryPlanSheet::SetInputText(int index, std::string_view text) {
  TakeInputText(index, std::string(text));
}

void MemoryPlanSheet::TakeInputText(int index, std::string&& text) {
  // A result that shares the old text keeps it: the fields stay apart.
  inputs_[CheckedInput(index)] = std::make_shared<const std::string>(std::move(text));
}

MemoryPlanSheet CopyOfSheet(const PlanSheet& sheet) {
  MemoryPlanSheet copy;
  for (const int index : kInputFields) copy.TakeInputText(index, sheet.InputText(index));
  // Results arrive as plain texts, so in the copy none shares its text with an input.
  for (int index = 1; index <= kResultFieldCount; ++index)
    copy.SetResultText(index, sheet.ResultText(index));
  return copy;
}

}  // namespace plan
