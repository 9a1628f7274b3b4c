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

std::string MemoryPlanSheet::InputText(int index) const { return inputs_[CheckedInput(index)]; }

std::string MemoryPlanSheet::ResultText(int index) const { return results_[CheckedResult(index)]; }

void MemoryPlanSheet::SetResultText(int index, std::string_view text) {
  results_[CheckedResult(index)] = text;
}

void MemoryPlanSheet::SetInputText(int index, std::string_view text) {
  inputs_[CheckedInput(index)] = text;
}

}  // namespace plan
