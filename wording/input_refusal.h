#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

inline constexpr std::string_view kInputRefusedHeadline = "入力できませんでした";

// Why a paste or keystroke was refused: 「「建築費」に入力できるのは 32,767
// 文字までです。入力しようとした文字列は 1,000,000 文字のため、入力しません
// でした。欄の内容は変わっていません。」
std::string InputTooLongReason(std::string_view field_caption, std::size_t attempted,
                               std::size_t most);

// 1234567 as 「1,234,567」.
std::string GroupedCount(std::size_t count);

}  // namespace plan
