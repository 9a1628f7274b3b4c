#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/further_inputs.h"

namespace plan {

// The words of a further input of the plan (calc/further_inputs.h), a row
// for each row of kFurtherInputRows, by the same position.
struct FurtherInputWords {
  std::string_view caption;  // "試算期間", "子の数"
  std::string_view unit;     // "年"; none for a yes/no input or a choice
  std::string_view meaning;  // what the help says it stands for
  // What a yes/no input's check box says ("配偶者がいる"); none: the caption.
  std::string_view check_caption = {};
  // A choice's words ("累進", "一定"), in the order of its row's choices.
  std::span<const std::string_view> choice_words = {};
  // The heading of the block of inputs this one starts ("借入"); none for
  // one that goes on the block before.
  std::string_view block = {};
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

// The word of the choice a choice's text reads as ("累進" for "1"); none for
// a text that reads as none of its choices.
std::optional<std::string_view> FurtherInputChoiceWord(std::size_t position, std::string_view text);

// What stands beside an input's text where it is copied, printed or saved:
// its unit, or a choice's word ("累進" beside "1"; none for a text that is
// none of its choices).
std::string_view FurtherInputNote(std::size_t position, std::string_view text);

// A choice's texts with their words, as files and plan-calc write them:
// 「1「累進」か 0「一定」」.
std::string ChoicesPhrase(std::size_t position);

// Why a choice's text is refused (RefusedWordChoiceMessage).
std::string RefusedFurtherChoiceMessage(std::size_t position, std::string_view written);

}  // namespace plan
