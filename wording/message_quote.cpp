#include "message_quote.h"

#include <cstdint>

#include "calc/utf8.h"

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
         || c == 0x115F || c == 0x1160         // Hangul choseong and jungseong fillers
         || (c >= 0x2000 && c <= 0x200A)       // spaces of typographic widths
         || (c >= 0x200B && c <= 0x200F)       // zero-width space, joiners, directional marks
         || (c >= 0x2028 && c <= 0x202F)       // line separators, embeddings, narrow no-break space
         || c == 0x205F                        // medium mathematical space
         || (c >= 0x2060 && c <= 0x206F)       // word joiner, invisible operators, isolates
         || c == 0x2800                        // blank Braille pattern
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

// One character of the text as a message shows it.
std::string QuotedCharacter(std::string_view text, const Decoded& decoded, std::size_t pos) {
  if (decoded.code_point == U'\uFFFD') return std::string(kReplacement);  // invalid, or U+FFFD
  if (IsInvisible(decoded.code_point)) return CodeTag(decoded.code_point);
  return std::string(text.substr(pos, decoded.size));
}

// Roughly how many columns a character takes: the wide forms of East Asian
// scripts (and emoji) two, the rest one.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded decoded = DecodeUtf8(text, pos);
    columns += decoded.code_point >= 0x1100 ? 2 : 1;
    pos += decoded.size;
  }
  return columns;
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
    quoted.append(QuotedCharacter(text, decoded, pos));
    pos += decoded.size;
    ++characters;
  }
  return quoted;
}

std::string QuotePathForMessage(std::string_view path) {
  std::string quoted;
  std::string line;             // the line being filled
  std::size_t columns = 0;      // its width
  std::size_t after_slash = 0;  // where in it the last '/' ends, 0 for none
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < path.size();) {
    if (characters == kMostPathCharacters) {
      line.append("…");
      break;
    }
    const Decoded decoded = DecodeUtf8(path, pos);
    const std::string shown = QuotedCharacter(path, decoded, pos);
    const std::size_t width = Columns(shown);
    if (columns + width > kPathLineColumns && !line.empty()) {
      // Break after the line's last '/', or where the line is full.
      const std::size_t cut = after_slash != 0 ? after_slash : line.size();
      quoted.append(line, 0, cut);
      quoted.push_back('\n');
      line.erase(0, cut);
      columns = Columns(line);
      after_slash = 0;
    }
    line.append(shown);
    columns += width;
    if (decoded.code_point == U'/') after_slash = line.size();
    pos += decoded.size;
    ++characters;
  }
  quoted.append(line);
  return quoted;
}

}  // namespace plan
