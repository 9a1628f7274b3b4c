#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plan {

// What stands in the place of a figure that has no value: a result that
// does not read as a number, a division by zero, a value beyond what a
// double holds, a stressed plan that could not be calculated. The window,
// the printed page, the workbook, the copied plan and plan-calc all show it.
inline constexpr std::string_view kNoValueText = "—";  // U+2014 EM DASH

// A figure as it is shown: its text, or kNoValueText where the calculation
// gave it no value.
std::string ShownFigure(const std::optional<std::string>& figure);

}  // namespace plan
