#pragma once

#include <string_view>

namespace plan {

// The unit each input field is typed in: 「万円」 for the amounts, 「世帯」
// for the number of units, 「坪」 for the land area, 「％」 for the two rates
// and 「年」 for the repayment period. Empty for an index with no input.
std::string_view InputUnit(int index);

// Whether the text is a number with a unit written after it, as a figure is
// often typed from a brochure: 「5,000万円」, 「2.5%」, 「30年」, 「6万」.
// The number is read by the plan's own rules; the unit is one people use for
// money, rates, years, land or rooms, whichever field it was typed in.
bool IsNumberWithUnit(std::string_view text);

}  // namespace plan
