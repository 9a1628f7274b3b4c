#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "plan_fields.h"
#include "plan_sheet.h"

namespace plan {

// A plan sheet held in memory, every field empty at the start. Indices that
// have no field throw std::out_of_range. A result copied from an input
// shares the input's text, so a very long text is held once.
class MemoryPlanSheet final : public PlanSheet {
 public:
  MemoryPlanSheet();

  std::string InputText(int index) const override;
  std::string ResultText(int index) const override;
  void SetResultText(int index, std::string_view text) override;
  void CopyToResult(FieldRef from, int index) override;

  // What the user types into Text1(index).
  void SetInputText(int index, std::string_view text);
  // The same, taking over the text without a copy.
  void TakeInputText(int index, std::string&& text);

 private:
  using SharedText = std::shared_ptr<const std::string>;
  std::array<SharedText, kLastInputField + 1> inputs_;
  std::array<std::string, kResultFieldCount + 1> results_;
  // Set where a result is a copy of an input: the shared text.
  std::array<SharedText, kResultFieldCount + 1> shared_results_;
};

// Every input and result text of a sheet, as it is now: what the windows
// beside the sheet keep of a completed plan.
MemoryPlanSheet CopyOfSheet(const PlanSheet& sheet);

}  // namespace plan
