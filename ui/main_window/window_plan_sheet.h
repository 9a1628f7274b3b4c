#pragma once

#include <array>

#include "calc/plan_fields.h"
#include "calc/plan_sheet.h"

namespace ui {

class BoxLabel;
class InputField;

// The plan sheet over the window's controls: an input text is an edit box's
// content, a result text a label's caption. The texts live nowhere else.
class WindowPlanSheet final : public plan::PlanSheet {
 public:
  using Inputs = std::array<InputField*, plan::kLastInputField + 1>;   // null where no field
  using Results = std::array<BoxLabel*, plan::kResultFieldCount + 1>;  // Lbl(0) is null

  WindowPlanSheet(const Inputs& inputs, const Results& results);

  std::string InputText(int index) const override;
  std::string ResultText(int index) const override;
  void SetResultText(int index, std::string_view text) override;

 private:
  const Inputs& inputs_;
  const Results& results_;
};

}  // namespace ui
