#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/further_inputs.h"

namespace plan {

// The words of a further input of the plan (calc/further_inputs.h), a row
// for each row of kFurtherInputRows, by the same position.
struct FurtherInputWords {
  std::string_view caption;  // "試算期間", "子の数"
  std::string_view unit;     // "年"; none for a yes/no input
  std::string_view meaning;  // what the help says it stands for
  // What a yes/no input's check box says ("配偶者がいる"); none: the caption.
  std::string_view check_caption = {};
  // What a yes/no input reads as where plans are compared side by side.
  std::string_view yes_word = "あり";
  std::string_view no_word = "なし";
};

const FurtherInputWords& FurtherInputWordsAt(std::size_t position);

// The caption of a further input by its position.
std::string_view FurtherInputCaption(std::size_t position);

// What a window's field or check box says: the check box's own words for a
// yes/no input, else the caption.
std::string_view FurtherInputFieldCaption(std::size_t position);

}  // namespace plan
