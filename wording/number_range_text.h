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

// Why the text of a yes/no input (calc/further_inputs.h) is refused, as a
// plan file or plan-calc's input may hold one that is neither: named by
// its check box and its key, 「「配偶者がいる」は、チェックを付けるか外して
// 選んでください（Spouse は 1 か 0 です。入力：「2」）。」
std::string RefusedChoiceMessage(std::string_view check_caption, std::string_view key,
                                 std::string_view written);

// Why the text of a choice among words is refused, named by its caption,
// its key and its choices as ChoicesPhrase gives them: 「「税の計算」は
// 一覧から選んでください（TaxMethod は 1「累進」か 0「一定」です。
// 入力：「2」）。」
std::string RefusedWordChoiceMessage(std::string_view caption, std::string_view key,
                                     std::string_view choices, std::string_view written);

}  // namespace plan
