#include "message_quote.h"

#include <cstdint>

#include "utf8.h"

namespace plan {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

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
