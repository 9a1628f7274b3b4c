#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plan {

// How far a figure's text is from another's, for a comparison of plans: the
// second less the first, signed ("+2", "-1.32pt", "±0"), with as many
// decimals as the more precise of the two texts shows, rounded half to even
// on the exact value. Both are read as the sheet reads a result (full-width
// digits, grouping, "20." and "."); two texts ending in "%" differ by
// points, written "pt" after the difference. None when either is no number, or the difference is
// beyond a double.
std::optional<std::string> SignedDifferenceText(std::string_view first, std::string_view second);

}  // namespace plan
