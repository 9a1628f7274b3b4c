#pragma once

#include <cstddef>
#include <string_view>

namespace plan {

struct Decoded {
  char32_t code_point;  // U+FFFD for a byte that starts no valid sequence
  std::size_t size;
};

// One UTF-8 sequence at pos, strictly: no overlong forms, no surrogates.
Decoded DecodeUtf8(std::string_view text, std::size_t pos);

}  // namespace plan
