#pragma once

#include <string>
#include <string_view>

#include "calc/number_range.h"

namespace plan {

// The range as a phrase: "1 から 50 までの整数", "0 以上 100 未満の数",
// "0 以上の数".
std::string RangePhrase(const NumberRange& range);

// Why a typed number is refused, naming its caption and its range:
// 「「空室率」には 0 以上 100 未満の数を入力してください（入力：「120」）。」,
// 「「その他の財産（万円）」には数を入力してください（空欄です）。」
std::string RefusedNumberMessage(std::string_view caption, const NumberRange& range,
                                 std::string_view typed);

}  // namespace plan
