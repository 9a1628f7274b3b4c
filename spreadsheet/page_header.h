#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

// The longest page header or footer a spreadsheet takes, in UTF-16 code
// units with its codes.
inline constexpr std::size_t kMostHeaderLength = 255;

// The code of a page footer with the page's number and the number of pages
// at its centre: 「3 / 5」.
inline constexpr std::string_view kPageNumberFooter = "&C&P / &N";

// The code of a worksheet's page header with one text at its left and one
// at its right (「&L駅前&R2026年12月20日」). Each 「&」 of the texts is doubled,
// the header's codes starting with one; the left text is cut with 「…」 where
// both would not fit, the right one (a date) kept whole. Both are stored as
// a cell's string is (CellString).
std::string LeftAndRightHeader(std::string_view left, std::string_view right);

}  // namespace plan
