#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

struct Decoded {
  char32_t code_point;  // U+FFFD for a byte that starts no valid sequence
  std::size_t size;
};

// One UTF-8 sequence at pos, strictly: no overlong forms, no surrogates.
Decoded DecodeUtf8(std::string_view text, std::size_t pos);

// Appends c, a code point that is no surrogate, as UTF-8.
void AppendUtf8(std::string& text, char32_t c);

}  // namespace plan
