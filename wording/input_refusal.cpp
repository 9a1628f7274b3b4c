/*
 * Words the refusal of input that is too long, with both counts grouped in threes.
 */
#include "input_refusal.h"

#include <charconv>

namespace plan {

std::string GroupedCount(std::size_t count) {
  // A 64-bit count has at most 20 digits, so to_chars cannot run out of room.
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), count).ptr;
  const std::string_view plain(digits, static_cast<std::size_t>(end - digits));
  std::string grouped;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // For 1234567, commas go in at i = 1 and 4, where 6 and 3 digits remain; i > 0 keeps 123456
    // from starting with one.
    if (i > 0 && (plain.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(plain[i]);
  }
  return grouped;
}

std::string InputTooLongReason(std::string_view field_caption, std::size_t attempted,
                               std::size_t most) {
  return "「" + std::string(field_caption) + "」に入力できるのは " + GroupedCount(most) +
         " 文字までです。入力しようとした文字列は " + GroupedCount(attempted) +
         " 文字のため、入力しませんでした。欄の内容は変わっていません。";
}

}  // namespace plan
