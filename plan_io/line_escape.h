#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "plan_io/read_failure.h"

namespace plan {

// The one escape of the field line format, in plan files and in plan-calc's
// input and output alike. A text may hold any character; those a line
// cannot carry as they are stand as "\u" and four upper-case hexadecimal
// digits:
//   - the C0 controls U+0000 to U+001F (line feed, carriage return, tab,
//     escape, …), DEL and the C1 controls U+0080 to U+009F (next line among
//     them): a reader splitting lines, or a terminal, would act on them;
//   - the line and paragraph separators U+2028 and U+2029, which
//     universal-newline readers take as line ends;
//   - the backslash itself (U+005C), so that every backslash starts an escape.
// Everything else, blanks, U+00A0, full-width forms and "=" included, is
// written as it is. Reading undoes it exactly.
bool MustBeEscaped(char32_t c);

// The bytes of an escape, "\u000A": the longest a character is written,
// since one written as it is takes four bytes at most.
inline constexpr std::size_t kEscapeSize = 6;

// Hands the escaped form of text to emit in pieces, so that a long text is
// never copied whole. Bytes that are not UTF-8 are written as U+FFFD; the
// programs' texts are always UTF-8.
void EscapeText(std::string_view text, const std::function<void(std::string_view)>& emit);
std::string EscapedText(std::string_view text);

// Undoes the escape in place. Refuses bytes that are not UTF-8
// (kNotUtf8), a character that must have been escaped (kRawCharacter) and a
// backslash not followed by "u" and four hexadecimal digits of a character
// (kBadEscape); the failure's line is left for the caller.
std::optional<ReadFailure> UnescapeInPlace(std::string& text);

// Where a line still arriving first holds what no later byte can make
// readable: a character that must have been escaped (a carriage return only
// once another byte follows it, since it may end the line), bytes that are
// no UTF-8, or a backslash that starts no escape. Returns the length of the
// line up to the end of that fault, which then reads as a failure, or
// nothing while the line may still be readable. The check starts at from,
// which it moves on to where the next call of the same line starts (an
// unfinished character or escape waits for its bytes).
std::optional<std::size_t> EndOfFirstFault(std::string_view line, std::size_t& from);

}  // namespace plan
