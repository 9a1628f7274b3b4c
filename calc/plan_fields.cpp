/*
 * Spells a field reference as its array's name and bracketed index.
 */
#include "plan_fields.h"

namespace plan {

std::string FieldName(FieldRef field) {
  const char* const array = field.array == FieldArray::Text1 ? "Text1(" : "Lbl(";
  return array + std::to_string(field.index) + ")";
}

}  // namespace plan
