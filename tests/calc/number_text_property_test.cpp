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

}  // namespace
}  // namespace plan
