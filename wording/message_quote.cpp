#include "message_quote.h"

#include <cstdint>

#include "utf8.h"

namespace plan {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Characters that show nothing, or change how the text around them shows:
// pasted from web pages and spreadsheets, they make a field that looks
// right fail, so the message names each of them by its code.
bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F)  // control characters
         || c == 0x00AD                        // soft hyphen
         || c == 0x034F                        // combining grapheme joiner
         || c == 0x061C || c == 0x180E         // Arabic letter mark, Mongolian vowel separator
         || (c >= 0x200B && c <= 0x200F)       // zero-width space, joiners, directional marks
         || (c >= 0x2028 && c <= 0x202E)       // line separators, directional embeddings
         || (c >= 0x2060 && c <= 0x206F)       // word joiner, invisible operators, isolates
         || c == 0x3164 || c == 0xFFA0         // Hangul fillers
         || (c >= 0xFE00 && c <= 0xFE0F)       // variation selectors
         || c == 0xFEFF                        // byte order mark, zero-width no-break space
         || (c >= 0xFFF9 && c <= 0xFFFB)       // interlinear annotation
         || (c >= 0xE0000 && c <= 0xE0FFF);    // tags, variation selectors supplement
}

// "<U+200B>": the code in upper-case hexadecimal, at least four digits.
std::string CodeTag(char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  for (char32_t rest = c; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kDigits[rest & 0xF]);
  }
  return "<U+" + digits + ">";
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
    if (decoded.code_point == U'\uFFFD') {  // invalid UTF-8, or the replacement itself
      quoted.append(kReplacement);
    } else if (IsInvisible(decoded.code_point)) {
      quoted.append(CodeTag(decoded.code_point));
    } else {
      quoted.append(text.substr(pos, decoded.size));
    }
    pos += decoded.size;
    ++characters;
  }
  return quoted;
}

}  // namespace plan
