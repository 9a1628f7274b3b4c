#pragma once

#include <cstddef>
#include <string_view>

namespace plan {

// The most characters (UTF-16 code units, as the window counts them) an input
// field holds: far above the few hundred digits any number can mean, and low
// enough that the window lays out a full field at every paint without
// freezing. The window refuses longer input; a plan file holding a longer
// text is refused too, so that every plan read can be shown.
inline constexpr std::size_t kFieldMaxLength = 32767;

// The length of a UTF-8 text as the window counts it: a character beyond
// U+FFFF takes two.
constexpr std::size_t FieldLength(std::string_view utf8) {
  std::size_t length = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++length;  // a character starts here
    if (byte >= 0xF0) ++length;           // and needs a pair of UTF-16 units
  }
  return length;
}

}  // namespace plan
