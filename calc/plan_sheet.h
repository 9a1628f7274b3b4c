#pragma once

#include <string>
#include <string_view>

#include "plan_fields.h"

namespace plan {

// The field texts the calculation works on: the input texts Text1(i) for the
// indices in kInputFields and the result texts Lbl(1) to Lbl(61). The sheet
// holds texts only; a number exists only while one step computes it. The
// window implements it over its controls, MemoryPlanSheet in memory.
class PlanSheet {
 public:
  virtual ~PlanSheet() = default;

  // The current text of Text1(index); index is one of kInputFields.
  virtual std::string InputText(int index) const = 0;

  // The current text of Lbl(index), 1 <= index <= 61.
  virtual std::string ResultText(int index) const = 0;

  // Sets Lbl(index) at once: a later read in the same calculation sees it.
  virtual void SetResultText(int index, std::string_view text) = 0;

  // Sets Lbl(index) to the text of another field, character for character.
  // A sheet may share the text instead of copying it.
  virtual void CopyToResult(FieldRef from, int index);
};

// The current text of an input or result field.
inline std::string FieldText(const PlanSheet& sheet, FieldRef field) {
  return field.array == FieldArray::Text1 ? sheet.InputText(field.index)
                                          : sheet.ResultText(field.index);
}

inline void PlanSheet::CopyToResult(FieldRef from, int index) {
  SetResultText(index, FieldText(*this, from));
}

}  // namespace plan
