#pragma once

#include <cstddef>
#include <string_view>

namespace plan {

// The most characters (Unicode characters, an emoji one like a digit, as the
// message that refuses more counts them) an input field holds: far above
// the few hundred digits any number can mean, and low enough that the window
// lays out a full field at every paint without freezing. The window refuses
// longer input; a plan file holding a longer text is refused too, so that
// every plan read can be shown.
inline constexpr std::size_t kFieldMaxLength = 32767;

// The length of a UTF-8 text in characters, as the window counts it.
constexpr std::size_t FieldLength(std::string_view utf8) {
  std::size_t length = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;  // a character starts here
  }
  return length;
}

}  // namespace plan
