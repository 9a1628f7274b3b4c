#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace plan {

// A message written as one whole sentence with numbered places, so that the
// words keep their Japanese order and a translation may reorder them:
// FillTemplate("{1}の {2} 行目", {"標準入力", "3"}) is "標準入力の 3 行目".
// "{n}" names the n-th value (1 to 9); any other brace stands as it is.
std::string FillTemplate(std::string_view pattern, std::initializer_list<std::string_view> values);

// A headline as the sentence a message starts with: 「計算できませんでした」
// ends in 「。」.
std::string AsSentence(std::string_view headline);

}  // namespace plan
