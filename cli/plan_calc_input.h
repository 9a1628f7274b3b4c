#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/memory_plan_sheet.h"

// Sets the input fields from lines "Text1(i)=TEXT" separated by "\n"; the
// text is everything after the first "=", unchanged. Returns what is wrong
// when a line has another shape or names an index that has no input field.
std::optional<std::string> ReadInputLines(std::string_view input, plan::MemoryPlanSheet& sheet);
