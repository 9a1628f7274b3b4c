#pragma once

#include <string>
#include <string_view>

namespace plan {

// The words of the printed plan besides its captions.
inline constexpr std::string_view kPageFooter = "金額の単位は万円";
inline constexpr std::string_view kIncompletePlanMark = "この計画表は計算が完了していません";

// The date of printing as the page's header shows it: "2026年12月20日".
std::string PrintDate(int year, int month, int day);

}  // namespace plan
