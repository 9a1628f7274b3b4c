#include "number_text.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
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
    case '.': return {Symbol::Point, 0, 1};
    case ',': return {Symbol::Comma, 0, 1};
    case '+': return {Symbol::Plus, 0, 1};
    case '-': return {Symbol::Minus, 0, 1};
    case ' ': return {Symbol::Blank, 0, 1};
    default: break;
  }
  if (text.size() - pos < 3) return {Symbol::Other, 0, 1};
  // The ideographic space U+3000 is E3 80 80 in UTF-8.
  if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return {Symbol::Blank, 0, 3};
  // The full-width forms U+FF0B..U+FF19 are EF BC 8B..99.
  if (c != 0xEF || byte(1) != 0xBC) return {Symbol::Other, 0, 1};
  const unsigned char last = byte(2);
  if (last >= 0x90 && last <= 0x99) return {Symbol::Digit, static_cast<char>('0' + (last - 0x90)), 3};
  switch (last) {
    case 0x8B: return {Symbol::Plus, 0, 3};
    case 0x8C: return {Symbol::Comma, 0, 3};
    case 0x8D: return {Symbol::Minus, 0, 3};
    case 0x8E: return {Symbol::Point, 0, 3};
    default: return {Symbol::Other, 0, 1};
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
  int group_ = 0;
  bool grouped_ = false;
};

ParsedNumber NotANumber() { return {0.0, FailureKind::NotANumber}; }

// A buffer large enough for any finite double in fixed notation with one
// decimal: 309 integer digits, sign, point and tenths.
struct FixedText {
  char chars[330];
  std::size_t size;

  std::string_view view() const { return {chars, size}; }
};

FixedText RoundedFixedText(double x, int decimals) {
  assert(std::isfinite(x));
  assert(decimals == 0 || decimals == 1);
  FixedText text;
  const auto result = std::to_chars(std::begin(text.chars), std::end(text.chars), x,
                                    std::chars_format::fixed, decimals);
  text.size = static_cast<std::size_t>(result.ptr - text.chars);
  return text;
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  std::size_t pos = 0;
  const auto peek = [&] { return ReadToken(text, pos); };

  while (pos < text.size() && peek().symbol == Symbol::Blank) pos += peek().size;

  std::string ascii;  // the number as std::from_chars reads it
  ascii.reserve(text.size() - pos + 1);
  if (pos < text.size()) {
    const Token sign = peek();
    if (sign.symbol == Symbol::Minus) ascii.push_back('-');
    if (sign.symbol == Symbol::Minus || sign.symbol == Symbol::Plus) pos += sign.size;
  }

  GroupingCheck grouping;
  bool point = false;
  bool digits = false;
  bool nonzero_integer_digit = false;
  for (; pos < text.size(); pos += peek().size) {
    const Token token = peek();
    if (token.symbol == Symbol::Digit) {
      digits = true;
      ascii.push_back(token.digit);
      if (!point) {
        grouping.Digit();
        nonzero_integer_digit = nonzero_integer_digit || token.digit != '0';
      }
    } else if (token.symbol == Symbol::Point) {
      if (point || !grouping.IntegerPartEnds()) return NotANumber();
      point = true;
      ascii.push_back('.');
    } else if (token.symbol == Symbol::Comma) {
      if (point || !grouping.Comma()) return NotANumber();
    } else {
      break;
    }
  }
  if (!digits || (!point && !grouping.IntegerPartEnds())) return NotANumber();

  while (pos < text.size() && peek().symbol == Symbol::Blank) pos += peek().size;
  if (pos != text.size()) return NotANumber();

  double value = 0.0;
  const char* const end = ascii.data() + ascii.size();
  const auto result = std::from_chars(ascii.data(), end, value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // std::from_chars says the same for a value too large and one too small
    // for a double; only a non-zero integer part makes it too large.
    if (nonzero_integer_digit) return {0.0, FailureKind::Overflow};
    return {ascii.front() == '-' ? -0.0 : 0.0, std::nullopt};
  }
  if (result.ec != std::errc() || result.ptr != end) return NotANumber();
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

  // Scientific notation with 14 digits after the point is the value
  // correctly rounded to 15 significant digits: "-d.dddddddddddddde+XX".
  char chars[32];
  const auto result = std::to_chars(std::begin(chars), std::end(chars), x,
                                    std::chars_format::scientific, 14);
  const std::string_view scientific(chars, static_cast<std::size_t>(result.ptr - chars));
  const bool negative = scientific.front() == '-';
  const std::size_t lead = negative ? 1 : 0;
  const std::size_t e = scientific.find('e');

  std::string digits;
  digits.push_back(scientific[lead]);
  digits.append(scientific.substr(lead + 2, e - lead - 2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int exponent = 0;
  const std::size_t exponent_start = scientific[e + 1] == '+' ? e + 2 : e + 1;
  std::from_chars(scientific.data() + exponent_start, scientific.data() + scientific.size(),
                  exponent);

  std::string text;
  if (negative) text.push_back('-');
  if (exponent < 0) {
    text.append("0.");
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(digits);
    return text;
  }
  const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integer_digits) {
    text.append(digits);
    text.append(integer_digits - digits.size(), '0');
  } else {
    text.append(digits, 0, integer_digits);
    text.push_back('.');
    text.append(digits, integer_digits);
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
  if (point != std::string_view::npos && digits[point + 1] != '0') text.push_back(digits[point + 1]);
  return text;
}

double FloorInt(double x) { return std::floor(x); }

}  // namespace plan
