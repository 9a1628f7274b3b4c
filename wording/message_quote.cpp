#include "message_quote.h"

#include <cstdint>

namespace plan {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct Decoded {
  char32_t code_point;  // U+FFFD for a byte that starts no valid sequence
  std::size_t size;
};

// One UTF-8 sequence, strictly: no overlong forms, no surrogates.
Decoded DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t code_point = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, code_point = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, code_point = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, code_point = lead & 0x07u, minimum = 0x10000;
  } else {
    return {U'\uFFFD', 1};
  }
  if (text.size() - pos < size) return {U'\uFFFD', 1};
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return {U'\uFFFD', 1};
    code_point = (code_point << 6) | (byte(i) & 0x3Fu);
  }
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  if (code_point < minimum || code_point > 0x10FFFF || surrogate) return {U'\uFFFD', 1};
  return {code_point, size};
}

bool IsHidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F)          // control characters
         || c == 0x061C || c == 0x200E || c == 0x200F  // directional marks
         || (c >= 0x202A && c <= 0x202E)               // directional embeddings
         || (c >= 0x2066 && c <= 0x2069)               // directional isolates
         || c == 0x2028 || c == 0x2029                 // line and paragraph separators
         || c == U'\uFFFD';
}

}  // namespace

std::string QuoteForMessage(std::string_view text, std::size_t max_characters) {
  std::string quoted;
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (characters == max_characters) {
      quoted.append("…");
      break;
    }
    const Decoded decoded = DecodeUtf8(text, pos);
    if (IsHidden(decoded.code_point)) {
      quoted.append(kReplacement);
    } else {
      quoted.append(text.substr(pos, decoded.size));
    }
    pos += decoded.size;
    ++characters;
  }
  return quoted;
}

}  // namespace plan
