// Properties of the number texts over thousands of seeded random values,
// checked against exact decimal arithmetic.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "calc/number_text.h"
#include "result_text_check.h"

namespace plan {
namespace {

constexpr int kCases = 4000;

class NumberTextProperty : public ::testing::Test {
 protected:
  double AnyFinite() {
    for (;;) {
      const double x = std::bit_cast<double>(random_());
      if (std::isfinite(x)) return x;
    }
  }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<>(low, high)(random_);
  }
  std::int64_t Integer(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
  }

  std::mt19937_64 random_{20261220};
};

void ExpectRoundTrips(double x) { EXPECT_EQ(testing::CheckResultTextsReadBack(x), ""); }

TEST_F(NumberTextProperty, EveryResultTextReadsBack) {
  for (int i = 0; i < kCases; ++i) ExpectRoundTrips(AnyFinite());
  for (int i = 0; i < kCases; ++i) ExpectRoundTrips(Uniform(-1e6, 1e6));
}

TEST_F(NumberTextProperty, ExactHalvesGoToTheEvenNeighbour) {
  for (int i = 0; i < kCases; ++i) {
    const std::int64_t n = Integer(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
    const double half = static_cast<double>(n) + 0.5;
    const double even = (n % 2 == 0) ? static_cast<double>(n) : static_cast<double>(n + 1);
    EXPECT_EQ(RoundHalfEven(half, 0), even) << half;
    // n.25 and n.75 lie halfway between tenths: they go to n.2 and n.8.
    const double magnitude = static_cast<double>(n < 0 ? -n : n);
    const double sign = n < 0 ? -1 : 1;
    EXPECT_EQ(RoundHalfEven(sign * (magnitude + 0.25), 1), sign * (magnitude + 0.2));
    EXPECT_EQ(RoundHalfEven(sign * (magnitude + 0.75), 1), sign * (magnitude + 0.8));
    ExpectRoundTrips(half);
  }
}

TEST_F(NumberTextProperty, NegativeValuesMirrorPositiveOnes) {
  for (int i = 0; i < kCases; ++i) {
    const double x = std::fabs(i % 2 == 0 ? AnyFinite() : Uniform(0, 100));
    if (x != 0) {
      EXPECT_EQ(GeneralNumberText(-x), "-" + GeneralNumberText(x));
    }
    for (const int decimals : {0, 1})
      EXPECT_EQ(PatternText(-x, decimals), "-" + PatternText(x, decimals));
  }
  EXPECT_EQ(GeneralNumberText(-0.0), "0");
  EXPECT_EQ(PatternText(-0.0, 0), "-.");
  EXPECT_TRUE(std::signbit(ParseNumber("-0").value));
}

TEST_F(NumberTextProperty, ValuesNearTenToTheFifteenthAndTwoToTheFiftyThird) {
  for (const double centre : {1e15, 9007199254740992.0}) {
    for (int i = 0; i < kCases; ++i) {
      double x = centre + static_cast<double>(Integer(-4096, 4096)) * 0.125;
      if (i % 2 == 1) x = -x;
      ExpectRoundTrips(x);
      ExpectRoundTrips(std::nextafter(x, 0.0));
    }
  }
}

TEST_F(NumberTextProperty, ValuesNearTheOverflowLimit) {
  double x = std::numeric_limits<double>::max();
  for (int i = 0; i < kCases; ++i, x = std::nextafter(x, 0.0)) {
    ExpectRoundTrips(x);
    ExpectRoundTrips(-x);
  }
}

// Texts of up to fifteen significant digits, the ones the plan writes, are
// read the short way; those of more the long way. Both give the nearest
// double, on either side of the border.
TEST_F(NumberTextProperty, ShortAndLongTextsReadAsTheNearestDouble) {
  for (int i = 0; i < kCases; ++i) {
    const auto digit_count = static_cast<std::size_t>(Integer(1, 17));
    const auto decimals = static_cast<std::size_t>(Integer(0, 24));
    std::string digits;
    for (std::size_t d = 0; d < digit_count; ++d)
      digits.push_back(static_cast<char>('0' + Integer(0, 9)));
    // The point goes before the last `decimals` digits, with zeros ahead of
    // the digits where there are fewer of them.
    if (decimals > digit_count) digits.insert(0, decimals - digit_count, '0');
    digits.insert(digits.size() - decimals, ".");
    const std::string text = (i % 2 == 0 ? "" : "-") + digits;
    EXPECT_EQ(testing::CheckParsedValue(text), "") << text;
  }
}

TEST(ParseNumber, AMegabyteOfDigitsIsReadWhole) {
  const std::string digits(1 << 20, '3');
  EXPECT_EQ(ParseNumber(digits).failure, FailureKind::Overflow);
  const std::string fraction = "0." + digits;
  const ParsedNumber read = ParseNumber(fraction);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value, 1.0 / 3);
}

// The other forms of a number: each ASCII digit, point and minus as its
// full-width form; the integer part in groups of three; a plus sign.
std::string FullWidth(std::string_view ascii) {
  std::string text;
  for (const char c : ascii) {
    if (c >= '0' && c <= '9') {
      text += "\xEF\xBC";
      text.push_back(static_cast<char>(0x90 + (c - '0')));
    } else {
      text += c == '.' ? "\xEF\xBC\x8E" : "\xEF\xBC\x8D";
    }
  }
  return text;
}

std::string Grouped(std::string_view ascii) {
  const std::size_t sign = ascii.starts_with('-') ? 1 : 0;
  const std::size_t point = std::min(ascii.find('.'), ascii.size());
  std::string text(ascii.substr(0, sign));
  for (std::size_t i = sign; i < point; ++i) {
    if (i > sign && (point - i) % 3 == 0) text.push_back(',');
    text.push_back(ascii[i]);
  }
  return text.append(ascii.substr(point));
}

// Digits in any other form are read by gathering the significant ones: long
// texts, leading zeros and digits far beyond a double's precision read
// exactly as the ASCII text read in place does.
TEST_F(NumberTextProperty, EveryFormOfALongNumberReadsAsItsAsciiForm) {
  for (int i = 0; i < 400; ++i) {
    std::string digits;
    const auto leading_zeros = static_cast<std::size_t>(Integer(0, 3) == 0 ? Integer(0, 900) : 0);
    digits.append(leading_zeros, '0');
    const auto count = static_cast<std::size_t>(Integer(1, 1200));
    for (std::size_t d = 0; d < count; ++d) {
      // Runs of zeros and nines, where rounding carries and halfway points lie.
      const auto kind = Integer(0, 3);
      digits.push_back(kind == 0 ? '0' : kind == 1 ? '9' : static_cast<char>('0' + Integer(0, 9)));
    }
    const auto point =
        static_cast<std::size_t>(Integer(0, static_cast<std::int64_t>(digits.size())));
    std::string ascii = (i % 2 == 0 ? "" : "-") + digits;
    if (point > 0 && point < digits.size()) ascii.insert(ascii.size() - point, ".");
    const ParsedNumber expected = ParseNumber(ascii);
    for (const std::string& form : {FullWidth(ascii), Grouped(ascii), "+" + ascii}) {
      if (form.starts_with("+-")) continue;
      const ParsedNumber read = ParseNumber(form);
      EXPECT_EQ(read.failure, expected.failure) << ascii;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value),
                std::bit_cast<std::uint64_t>(expected.value))
          << ascii;
    }
  }
}

// 2^53 + 1 lies halfway between two doubles and goes to the even one; any
// non-zero digit after it, however far, moves it up.
TEST(ParseNumber, ADigitFarBeyondAHalfwayPointDecidesIt) {
  const std::string halfway = "９００７１９９２５４７４０９９３";  // 2^53 + 1, full-width
  EXPECT_EQ(ParseNumber(halfway).value, 9007199254740992.0);
  const std::string zeros = FullWidth("." + std::string(5000, '0'));
  EXPECT_EQ(ParseNumber(halfway + zeros).value, 9007199254740992.0);
  EXPECT_EQ(ParseNumber(halfway + zeros + "１").value, 9007199254740994.0);
  EXPECT_EQ(ParseNumber("+9,007,199,254,740,993." + std::string(5000, '0') + "1").value,
            9007199254740994.0);
}

// The longest halfway point: 2^-1075, between zero and the smallest double,
// written exactly takes 752 significant digits (those of 5^1075).
TEST(ParseNumber, TheLongestHalfwayPointIsReadWhole) {
  std::string digits = "1";  // 5^n in decimal, most significant digit first
  for (int n = 0; n < 1075; ++n) {
    int carry = 0;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
      const int product = (*d - '0') * 5 + carry;
      *d = static_cast<char>('0' + product % 10);
      carry = product / 10;
    }
    if (carry > 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
  }
  const std::string halfway = "0." + std::string(1075 - digits.size(), '0') + digits;
  const std::string below = halfway.substr(0, halfway.size() - 1) + "4";
  const double smallest = std::numeric_limits<double>::denorm_min();
  for (const auto& form :
       {FullWidth, +[](std::string_view ascii) { return "+" + std::string(ascii); }}) {
    EXPECT_EQ(ParseNumber(form(halfway)).value, 0.0);  // to the even neighbour
    EXPECT_EQ(ParseNumber(form(halfway + "0001")).value, smallest);
    const ParsedNumber read_below = ParseNumber(form(below));
    EXPECT_TRUE(read_below.ok());
    EXPECT_EQ(read_below.value, 0.0);
  }
}

TEST(ParseNumber, AMegabyteOfGroupedOrFullWidthDigitsIsReadWhole) {
  std::string grouped = "3";
  while (grouped.size() < (1u << 20)) grouped += ",333";
  EXPECT_EQ(ParseNumber(grouped).failure, FailureKind::Overflow);
  const ParsedNumber fraction = ParseNumber(FullWidth("0." + std::string(1 << 18, '3')));
  ASSERT_TRUE(fraction.ok());
  EXPECT_EQ(fraction.value, 1.0 / 3);
  const ParsedNumber tiny = ParseNumber(FullWidth("-0." + std::string(1 << 18, '0') + "5"));
  ASSERT_TRUE(tiny.ok());
  EXPECT_EQ(tiny.value, 0.0);
  EXPECT_TRUE(std::signbit(tiny.value));
}

}  // namespace
}  // namespace plan
