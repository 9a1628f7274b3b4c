#include "number_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <system_error>

namespace plan {
namespace {

// The characters a number text is made of, each in its ASCII and its
// full-width form.
enum class Symbol { Digit, Point, Comma, Plus, Minus, Blank, Other };

struct Token {
  Symbol symbol;
  char digit;        // '0'..'9' for a digit
  std::size_t size;  // bytes it takes in the text
};

Token ReadToken(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char c = byte(0);
  if (c >= '0' && c <= '9') return {Symbol::Digit, static_cast<char>(c), 1};
  switch (c) {
    case '.':
      return {Symbol::Point, 0, 1};
    case ',':
      return {Symbol::Comma, 0, 1};
    case '+':
      return {Symbol::Plus, 0, 1};
    case '-':
      return {Symbol::Minus, 0, 1};
    case ' ':
      return {Symbol::Blank, 0, 1};
    default:
      break;
  }
  // The no-break space U+00A0 (C2 A0), which text copied from web pages and
  // spreadsheets carries around numbers, is a blank like the space.
  if (c == 0xC2 && text.size() - pos >= 2 && byte(1) == 0xA0) return {Symbol::Blank, 0, 2};
  if (text.size() - pos < 3) return {Symbol::Other, 0, 1};
  // The ideographic space U+3000 is E3 80 80 in UTF-8.
  if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return {Symbol::Blank, 0, 3};
  // The full-width forms U+FF0B..U+FF19 are EF BC 8B..99.
  if (c != 0xEF || byte(1) != 0xBC) return {Symbol::Other, 0, 1};
  const unsigned char last = byte(2);
  if (last >= 0x90 && last <= 0x99)
    return {Symbol::Digit, static_cast<char>('0' + (last - 0x90)), 3};
  switch (last) {
    case 0x8B:
      return {Symbol::Plus, 0, 3};
    case 0x8C:
      return {Symbol::Comma, 0, 3};
    case 0x8D:
      return {Symbol::Minus, 0, 3};
    case 0x8E:
      return {Symbol::Point, 0, 3};
    default:
      return {Symbol::Other, 0, 1};
  }
}

// Grouping commas stand only in the integer part, between groups of three
// digits after a first group of one to three: "5,000" and "1,234,567".
class GroupingCheck {
 public:
  void Digit() { ++group_; }

  bool Comma() {
    const bool fits = group_ > 0 && (grouped_ ? group_ == 3 : group_ <= 3);
    grouped_ = true;
    group_ = 0;
    return fits;
  }

  bool IntegerPartEnds() const { return !grouped_ || group_ == 3; }

 private:
  std::size_t group_ = 0;  // digits since the last comma, however long the text
  bool grouped_ = false;
};

ParsedNumber NotANumber() { return {0.0, FailureKind::NotANumber}; }

// The number in the form std::from_chars reads. While the text itself is
// ASCII sign, digits and point it is read in place, so that even a very long
// text is never copied. Otherwise (full-width forms, grouping commas, a plus
// sign) its digits are gathered on the stack in scientific form, the leading
// zeros dropped and only as many significant digits kept as decide the
// nearest double: a halfway point between two doubles has at most 767
// significant digits, so the first 800 and a last 1 standing for any non-zero
// digit after them round as the whole text does. Memory stays the same
// however long the text.
class AsciiNumber {
 public:
  AsciiNumber(std::string_view text, std::size_t start)
      : text_(text), start_(start), next_(start) {}

  // c is what the character of `size` bytes at `pos` of the text stands for.
  void Append(char c, std::size_t pos, std::size_t size) {
    if (!gathered_ && pos == next_ && size == 1 && text_[pos] == c) {
      ++next_;
      return;
    }
    if (!gathered_) Gather();
    Push(c);
  }

  // The number to read, and the form it is in.
  std::string_view Text() {
    if (!gathered_) return text_.substr(start_, next_ - start_);
    char* out = chars_;
    if (negative_) *out++ = '-';
    long long exponent = 0;
    if (kept_ == 0) {
      *out++ = '0';
    } else {
      out = std::copy(digits_, digits_ + kept_, out);
      if (sticky_) *out++ = '1';
      exponent = static_cast<long long>(integer_digits_) - static_cast<long long>(leading_zeros_) -
                 static_cast<long long>(kept_ + (sticky_ ? 1 : 0));
    }
    *out++ = 'e';
    out = std::to_chars(out, std::end(chars_), exponent).ptr;
    return {chars_, static_cast<std::size_t>(out - chars_)};
  }
  std::chars_format Format() const {
    return gathered_ ? std::chars_format::scientific : std::chars_format::fixed;
  }

 private:
  static constexpr std::size_t kMostDigits = 800;

  void Gather() {
    gathered_ = true;
    for (std::size_t i = start_; i < next_; ++i) Push(text_[i]);
  }

  void Push(char c) {
    if (c == '-') {
      negative_ = true;
    } else if (c == '.') {
      point_ = true;
    } else {
      if (!point_) ++integer_digits_;
      if (kept_ == 0 && c == '0') {
        ++leading_zeros_;
      } else if (kept_ < kMostDigits) {
        digits_[kept_++] = c;
      } else if (c != '0') {
        sticky_ = true;
      }
    }
  }

  std::string_view text_;
  std::size_t start_;
  std::size_t next_;  // where the text read in place ends
  bool gathered_ = false;
  bool negative_ = false;
  bool point_ = false;
  std::size_t integer_digits_ = 0;  // all of them, kept or not
  std::size_t leading_zeros_ = 0;   // before the first non-zero digit, on both sides of the point
  char digits_[kMostDigits];
  std::size_t kept_ = 0;
  bool sticky_ = false;           // a non-zero digit after the kept ones
  char chars_[kMostDigits + 32];  // sign, digits, the 1, "e" and the exponent
};

// A buffer large enough for any finite double in fixed notation with up to
// three decimals: 309 integer digits, sign, point and decimals.
struct FixedText {
  char chars[330];
  std::size_t size;

  std::string_view view() const { return {chars, size}; }
};

// A whole number of magnitude below 2^63 in decimal digits.
std::string IntegerText(double x) {
  char chars[24];
  const auto result = std::to_chars(std::begin(chars), std::end(chars), static_cast<long long>(x));
  return std::string(chars, result.ptr);
}

FixedText RoundedFixedText(double x, int decimals) {
  assert(std::isfinite(x));
  assert(decimals >= 0 && decimals <= 3);
  FixedText text;
  const auto result = std::to_chars(std::begin(text.chars), std::end(text.chars), x,
                                    std::chars_format::fixed, decimals);
  text.size = static_cast<std::size_t>(result.ptr - text.chars);
  return text;
}

// The texts the plan writes and most people type: an optional "-", at most
// 15 significant ASCII digits and at most one point, nothing else. Their
// value is a whole number below 2^53 divided by a power of ten that a double
// holds exactly, so one division rounds it correctly to the nearest double,
// as the general reading does. Any other text is left to that reading.
std::optional<double> PlainShortNumber(std::string_view text) {
  static constexpr auto kPowersOfTen =
      std::to_array<double>({1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22});
  constexpr int kMaxDigits = 15;
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++pos;
  std::uint64_t mantissa = 0;
  int significant = 0;
  int decimals = 0;
  bool digits = false;
  bool point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (point) ++decimals;
      if (mantissa == 0 && c == '0') continue;  // a leading zero adds nothing
      if (++significant > kMaxDigits) return std::nullopt;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits || decimals >= static_cast<int>(kPowersOfTen.size())) return std::nullopt;
  const double value =
      static_cast<double>(mantissa) / kPowersOfTen[static_cast<std::size_t>(decimals)];
  return negative ? -value : value;
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  if (const std::optional<double> plain = PlainShortNumber(text)) return {*plain, std::nullopt};

  std::size_t pos = 0;
  const auto peek = [&] { return ReadToken(text, pos); };
  const auto skip_blanks = [&] {
    for (Token token; pos < text.size() && (token = peek()).symbol == Symbol::Blank;) {
      pos += token.size;
    }
  };

  skip_blanks();

  AsciiNumber ascii(text, pos);
  if (pos < text.size()) {
    const Token sign = peek();
    if (sign.symbol == Symbol::Minus) ascii.Append('-', pos, sign.size);
    if (sign.symbol == Symbol::Minus || sign.symbol == Symbol::Plus) pos += sign.size;
  }

  GroupingCheck grouping;
  bool point = false;
  bool digits = false;
  bool nonzero_integer_digit = false;
  for (Token token; pos < text.size(); pos += token.size) {
    token = peek();
    if (token.symbol == Symbol::Digit) {
      digits = true;
      ascii.Append(token.digit, pos, token.size);
      if (!point) {
        grouping.Digit();
        nonzero_integer_digit = nonzero_integer_digit || token.digit != '0';
      }
    } else if (token.symbol == Symbol::Point) {
      if (point || !grouping.IntegerPartEnds()) return NotANumber();
      point = true;
      ascii.Append('.', pos, token.size);
    } else if (token.symbol == Symbol::Comma) {
      if (point || !grouping.Comma()) return NotANumber();
    } else {
      break;
    }
  }
  if (!digits || (!point && !grouping.IntegerPartEnds())) return NotANumber();

  skip_blanks();
  if (pos != text.size()) return NotANumber();

  double value = 0.0;
  const std::string_view number = ascii.Text();
  const auto result =
      std::from_chars(number.data(), number.data() + number.size(), value, ascii.Format());
  if (result.ec == std::errc::result_out_of_range) {
    // std::from_chars says the same for a value too large and one too small
    // for a double; only a non-zero integer part makes it too large.
    if (nonzero_integer_digit) return {0.0, FailureKind::Overflow};
    return {number.front() == '-' ? -0.0 : 0.0, std::nullopt};
  }
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return NotANumber();
  return {value, std::nullopt};
}

ParsedNumber ParseResultNumber(std::string_view text) {
  if (text == ".") return {0.0, std::nullopt};
  if (text == "-.") return {-0.0, std::nullopt};
  return ParseNumber(text);
}

std::string GeneralNumberText(double x) {
  assert(std::isfinite(x));
  if (x == 0.0) return "0";
  // A whole number below 10^15 has at most 15 digits: it is its own rounding.
  if (std::fabs(x) < 1e15 && x == std::trunc(x)) return IntegerText(x);

  // Scientific notation with 14 digits after the point is the value
  // correctly rounded to 15 significant digits: "-d.dddddddddddddde+XX".
  char scientific[32];
  const char* const end = std::to_chars(std::begin(scientific), std::end(scientific), x,
                                        std::chars_format::scientific, 14)
                              .ptr;
  const bool negative = scientific[0] == '-';
  const char* const lead = scientific + (negative ? 1 : 0);
  const char* const e = std::find(lead, end, 'e');

  char digits[15];
  std::size_t count = 0;
  digits[count++] = lead[0];
  for (const char* d = lead + 2; d != e; ++d) digits[count++] = *d;
  while (count > 1 && digits[count - 1] == '0') --count;

  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);

  std::string text;
  text.reserve(count + static_cast<std::size_t>(exponent < 0 ? -exponent : exponent) + 3);
  if (negative) text.push_back('-');
  if (exponent < 0) {
    text.append("0.");
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(digits, count);
    return text;
  }
  const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
  if (count <= integer_digits) {
    text.append(digits, count);
    text.append(integer_digits - count, '0');
  } else {
    text.append(digits, integer_digits);
    text.push_back('.');
    text.append(digits + integer_digits, count - integer_digits);
  }
  return text;
}

double RoundHalfEven(double x, int decimals) {
  const FixedText text = RoundedFixedText(x, decimals);
  double value = 0.0;
  std::from_chars(text.chars, text.chars + text.size, value, std::chars_format::fixed);
  return value;
}

std::string PatternText(double x, int decimals) {
  // Below 2^53 rounding to a whole number is exact in double arithmetic, and
  // the current rounding mode (ties to even) is the rounding wanted.
  if (decimals == 0 && std::fabs(x) < 0x1p53) {
    const double rounded = std::nearbyint(x);
    if (rounded == 0.0) return std::signbit(rounded) ? "-." : ".";
    return IntegerText(rounded) + ".";
  }
  const FixedText fixed = RoundedFixedText(x, decimals);
  std::string_view digits = fixed.view();
  std::string text;
  if (digits.front() == '-') {
    text.push_back('-');
    digits.remove_prefix(1);
  }
  const std::size_t point = digits.find('.');
  const std::string_view integer = digits.substr(0, point);
  if (integer != "0") text.append(integer);
  text.push_back('.');
  if (point != std::string_view::npos && digits[point + 1] != '0')
    text.push_back(digits[point + 1]);
  return text;
}

namespace {

// x rounded to that many decimals, in full; a value that rounds to zero is
// written without its sign.
std::string DecimalsWithoutNegativeZero(double x, int decimals) {
  const FixedText fixed = RoundedFixedText(x, decimals);
  std::string_view text = fixed.view();
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos)
    text.remove_prefix(1);
  return std::string(text);
}

}  // namespace

std::string OneDecimalText(double x) { return DecimalsWithoutNegativeZero(x, 1); }

std::string TwoDecimalsText(double x) { return DecimalsWithoutNegativeZero(x, 2); }

std::string AtMostThreeDecimalsText(double x) {
  std::string text = DecimalsWithoutNegativeZero(x, 3);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

double FloorInt(double x) { return std::floor(x); }

}  // namespace plan
