#pragma once

#include <array>
#include <string>
#include <string_view>

#include "plan_fields.h"
#include "plan_sheet.h"

namespace plan {

// A plan sheet held in memory, every field empty at the start. Indices that
// have no field throw std::out_of_range.
class MemoryPlanSheet final : public PlanSheet {
 public:
  std::string InputText(int index) const override;
  std::string ResultText(int index) const override;
  void SetResultText(int index, std::string_view text) override;

  // What the user types into Text1(index).
  void SetInputText(int index, std::string_view text);

 private:
  std::array<std::string, kLastInputField + 1> inputs_;
  std::array<std::string, kResultFieldCount + 1> results_;
};

}  // namespace plan
