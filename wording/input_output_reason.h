#pragma once

#include <string>
#include <string_view>

namespace plan {

// Why reading or writing failed, in the user's words, for an errno value:
// 「空き容量がありません」. An error without words of its own is named by its
// number, never by the system's English text.
std::string InputOutputReason(int error);

// An error the system names only by its number: 「システムのエラーです（エラー番号 N）」.
std::string SystemErrorNumberText(int error);

// A stream that is open, but not the way round it is used.
inline constexpr std::string_view kOpenOnlyForReading =
    "読み取り専用で開かれていて、書き込めません";
inline constexpr std::string_view kOpenOnlyForWriting =
    "書き込み専用で開かれていて、読み込めません";

// 「標準出力に書き込めませんでした（空き容量がありません）。」, for both programs.
std::string OutputFailedMessage(std::string_view reason);

}  // namespace plan
