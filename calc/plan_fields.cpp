#include "plan_fields.h"

#include <algorithm>

namespace plan {

bool IsInputField(int index) {
  return std::find(kInputFields.begin(), kInputFields.end(), index) != kInputFields.end();
}

bool IsResultField(int index) { return index >= 1 && index <= kResultFieldCount; }

std::string FieldName(FieldRef field) {
  const char* const array = field.array == FieldArray::Text1 ? "Text1(" : "Lbl(";
  return array + std::to_string(field.index) + ")";
}

}  // namespace plan
