#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

// A field's text made fit to stand inside a one-line message: control
// characters and the invisible characters that hide or reorder text are each
// shown by their code, as "5000<U+200B>", invalid UTF-8 as U+FFFD, and a
// text longer than max_characters is cut there and ends in "…". Whatever a
// person pasted, the message stays readable and shows what is wrong.
std::string QuoteForMessage(std::string_view text, std::size_t max_characters = 20);

// A file's path quoted the same way for a message, on lines of at most
// kPathLineColumns columns (a wide character takes two), broken after a
// '/' where the line has one, so that a long path never runs past the edge
// of the message; a path of more than kMostPathCharacters ends in "…".
inline constexpr std::size_t kPathLineColumns = 60;
inline constexpr std::size_t kMostPathCharacters = 1000;
std::string QuotePathForMessage(std::string_view path);

}  // namespace plan
