/*
 * Writes texts so that each fits on one line, and reads them back. EscapeText and UnescapeInPlace
 * are the two directions, and both ask MustBeEscaped, so what the one escapes the other refuses
 * when it stands raw. EndOfFirstFault applies the same tests to a line that is still arriving,
 * without changing it. All three step over plain ASCII byte by byte and decode the rest one
 * character at a time.
 */
#include "plan_io/line_escape.h"

#include <algorithm>
#include <array>

#include "calc/utf8.h"

namespace plan {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// An ASCII byte that stands for itself: a printable character but the
// backslash. Checked first, so that long digit runs cost one test a byte.
bool IsPlainAscii(unsigned char byte) { return byte >= 0x20 && byte < 0x7F && byte != '\\'; }

// The decoded U+FFFD alone does not prove bad bytes, as a text may really hold that character: its
// own three bytes EF BF BD pass.
bool IsBadSequence(std::string_view text, std::size_t pos, const Decoded& decoded) {
  return decoded.code_point == U'\uFFFD' && text.substr(pos, 3) != kReplacement;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The code point of "\uXXXX" at pos, or nothing when it is not one.
std::optional<char32_t> EscapedCharacter(std::string_view text, std::size_t pos) {
  // pos must lie inside text, or the unsigned subtraction wraps. The backslash itself is left to
  // the caller to have seen.
  if (text.size() - pos < kEscapeSize || text[pos + 1] != 'u') return std::nullopt;
  char32_t c = 0;
  for (std::size_t i = 2; i < kEscapeSize; ++i) {
    const int digit = HexValue(text[pos + i]);
    if (digit < 0) return std::nullopt;
    c = c * 16 + static_cast<char32_t>(digit);
  }
  if (c >= 0xD800 && c <= 0xDFFF) return std::nullopt;  // half of a UTF-16 pair
  return c;
}

// Four digits are enough because the highest character MustBeEscaped names is U+2029, which gives
// the digits 2, 0, 2, 9.
std::array<char, kEscapeSize> Escape(char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {'\\',
          'u',
          kDigits[(c >> 12) & 0xF],
          kDigits[(c >> 8) & 0xF],
          kDigits[(c >> 4) & 0xF],
          kDigits[c & 0xF]};
}

}  // namespace

bool MustBeEscaped(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == '\\';
}

void EscapeText(std::string_view text, const std::function<void(std::string_view)>& emit) {
  std::size_t plain_from = 0;  // the start of the run not yet emitted
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsPlainAscii(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      continue;
    }
    const Decoded decoded = DecodeUtf8(text, pos);
    const bool bad = IsBadSequence(text, pos, decoded);
    if (!bad && !MustBeEscaped(decoded.code_point)) {
      pos += decoded.size;
      continue;
    }
    if (pos > plain_from) emit(text.substr(plain_from, pos - plain_from));
    if (bad) {
      emit(kReplacement);
    } else {
      const auto escape = Escape(decoded.code_point);
      emit(std::string_view(escape.data(), escape.size()));
    }
    pos += decoded.size;
    plain_from = pos;
  }
  if (text.size() > plain_from) emit(text.substr(plain_from));
}

std::string EscapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  EscapeText(text, [&](std::string_view piece) { escaped.append(piece); });
  return escaped;
}

std::optional<ReadFailure> UnescapeInPlace(std::string& text) {
  // A view of the very bytes being overwritten: it stays valid because text keeps its size until
  // the final resize. After a refusal, text may be partly rewritten.
  const std::string_view in = text;
  std::size_t out = 0;  // never ahead of pos: an escape is longer than its character
  for (std::size_t pos = 0; pos < in.size();) {
    const auto byte = static_cast<unsigned char>(in[pos]);
    if (IsPlainAscii(byte)) {
      text[out++] = in[pos++];
      continue;
    }
    if (byte == '\\') {
      const auto c = EscapedCharacter(in, pos);
      if (!c)
        return ReadFailure(ReadProblem::kBadEscape, 0, std::string(in.substr(pos, kEscapeSize)));
      std::string character;
      AppendUtf8(character, *c);
      for (const char byte_of_character : character) text[out++] = byte_of_character;
      pos += kEscapeSize;
      continue;
    }
    const Decoded decoded = DecodeUtf8(in, pos);
    if (IsBadSequence(in, pos, decoded)) return ReadFailure(ReadProblem::kNotUtf8);
    if (MustBeEscaped(decoded.code_point)) {
      return ReadFailure(ReadProblem::kRawCharacter, 0, std::string(in.substr(pos, decoded.size)));
    }
    for (std::size_t i = 0; i < decoded.size; ++i) text[out++] = in[pos++];
  }
  text.resize(out);
  return std::nullopt;
}

std::optional<std::size_t> EndOfFirstFault(std::string_view line, std::size_t& from) {
  std::size_t pos = from;
  while (pos < line.size()) {
    const auto byte = static_cast<unsigned char>(line[pos]);
    const std::size_t left = line.size() - pos;
    if (IsPlainAscii(byte)) {
      ++pos;
    } else if (byte == '\\') {
      if (left >= 2 && line[pos + 1] != 'u') return pos + 2;
      // Waits for all six bytes, even when a digit already there is wrong.
      if (left < kEscapeSize) break;
      if (!EscapedCharacter(line, pos)) return pos + kEscapeSize;
      pos += kEscapeSize;
    } else if (byte == '\r') {
      if (left == 1) break;  // the line's end may follow
      return pos + 2;        // the next byte keeps the return inside the line
    } else {
      const Decoded decoded = DecodeUtf8(line, pos);
      if (IsBadSequence(line, pos, decoded)) {
        // The lead byte tells the character's length. E3 81 at the end of the line has 2 of 3
        // bytes and waits; E3 followed by "A" is a fault at once, since "A" continues no
        // character.
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        const bool unfinished =
            byte >= 0xC2 && byte <= 0xF4 && left < needed &&
            std::all_of(line.begin() + static_cast<std::ptrdiff_t>(pos + 1), line.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
        if (unfinished) break;
        return pos + 1;
      }
      if (MustBeEscaped(decoded.code_point)) return pos + decoded.size;
      pos += decoded.size;
    }
  }
  // Reached only without a fault: from now stands at the unfinished character, escape or carriage
  // return, or at the line's end.
  from = pos;
  return std::nullopt;
}

}  // namespace plan
