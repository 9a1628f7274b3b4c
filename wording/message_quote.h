#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

// A field's text made fit to stand inside a one-line message: invalid UTF-8,
// control characters and the invisible marks that reorder or hide text are
// each shown as U+FFFD, and a text longer than max_characters is cut there
// and ends in "…". Whatever a person pasted, the message stays readable.
std::string QuoteForMessage(std::string_view text, std::size_t max_characters = 20);

}  // namespace plan
