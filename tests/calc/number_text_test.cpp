/*
 * Checks both directions between numbers and texts: ParseNumber and ParseResultNumber read, while
 * GeneralNumberText, PatternText and TwoDecimalsText write, with RoundHalfEven and FloorInt as the
 * plain roundings. Most of it is tables of cases, each run by one parameterised test. The three
 * writers differ in how they treat zero, sign and trailing digits, so their tables repeat some
 * values with different expected texts. Signs of zero are compared separately where they matter,
 * because -0.0 equals 0.0.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number_texts.h"

namespace plan {
namespace {

using namespace std::string_literals;

struct ParseCase {
  std::string text;
  double value;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. The text is cut to 24 characters because one case is over 100,000 long.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 24) << '"'; }

class ParseNumberReads : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberReads, TheNearestDouble) {
  const ParsedNumber parsed = ParseNumber(GetParam().text);
  ASSERT_TRUE(parsed.ok()) << GetParam().text;
  EXPECT_EQ(parsed.value, GetParam().value);
  // The comparison above cannot tell -0.0 from 0.0; the sign bit can. It matters for "-0" and for
  // negative values too small for a double.
  EXPECT_EQ(std::signbit(parsed.value), std::signbit(GetParam().value));
}

// "0." with 323 zeros and a 5 is 5e-324, nearest to the smallest double of about 4.94e-324. With
// 400 zeros the value lies far below half of that and reads as zero, which is a success and no
// failure.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseNumberReads,
    ::testing::Values(
        ParseCase{"0", 0.0}, ParseCase{"12", 12.0}, ParseCase{" 12 ", 12.0},
        ParseCase{"-3.5", -3.5}, ParseCase{"+7", 7.0}, ParseCase{"007", 7.0},
        // Pattern texts read back as the value they show.
        ParseCase{"1272.", 1272.0}, ParseCase{".5", 0.5}, ParseCase{"-40.", -40.0},
        ParseCase{"-0", -0.0}, ParseCase{"0.15", 0.15}, ParseCase{"0.1", 0.1},
        // Typed with a Japanese input method on.
        ParseCase{"１２３", 123.0}, ParseCase{"１．５", 1.5}, ParseCase{"－２", -2.0},
        ParseCase{"＋２", 2.0}, ParseCase{"　１　", 1.0}, ParseCase{" \u3000 8", 8.0},
        ParseCase{"1２.５", 12.5},
        // Copied from a web page or a spreadsheet: no-break spaces around.
        ParseCase{"\u00a05000\u00a0", 5000.0}, ParseCase{"1\u00a0", 1.0},
        ParseCase{"\u00a0\u3000 -2.5", -2.5},
        // Grouping commas in their places.
        ParseCase{"5,000", 5000.0}, ParseCase{"1,234,567.5", 1234567.5},
        ParseCase{"-12,345", -12345.0}, ParseCase{"１，０００", 1000.0},
        ParseCase{"999,999.", 999999.0},
        // The largest double, and values too small for a double.
        ParseCase{std::string(testing::kLargestDoubleText), std::numeric_limits<double>::max()},
        ParseCase{"0." + std::string(323, '0') + "5", std::numeric_limits<double>::denorm_min()},
        ParseCase{"0." + std::string(400, '0') + "1", 0.0},
        ParseCase{"-0." + std::string(400, '0') + "1", -0.0},
        ParseCase{std::string(100000, '0') + "1", 1.0}));

class ParseNumberRejects : public ::testing::TestWithParam<std::string> {};

TEST_P(ParseNumberRejects, AsNotANumber) {
  const ParsedNumber parsed = ParseNumber(GetParam());
  EXPECT_EQ(parsed.failure, FailureKind::NotANumber) << GetParam();
}

// Commas must split the integer part into groups of three from the right, after a first group of
// one to three digits: "1234,567" and "1,2345" break this, and so does a comma after the point.
// "\xff", "1\xef\xbc" and "\xe3\x80" are invalid or cut-off UTF-8. The s suffix on "1\0" keeps the
// zero byte in the string; without it the text would end at "1" and be a valid number.
INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberRejects,
                         ::testing::Values("", " ", "\u3000", "12a", "a", ".", "-", "+", "-.",
                                           "1.2.3", "1e5", "1E5", "１ｅ２", "1 2", "--1", "+-1",
                                           "- 1", "1-", "inf", "nan", "0x10", "\t1", "1\n", "\xff",
                                           "1\xef\xbc", "\xe3\x80", "1\0"s, "５,00", ",5", "1,2345",
                                           "1234,567", "１２３４，５６７", "12345,678", "1,000,00",
                                           "1,,000", "1,", "1,000.5,0", ".5,0", "1.000,5", "٣",
                                           "\u00a0", "5\u00a0000", "1\xc2", "5000\u200b", "\ufeff5",
                                           "5\u00ad0"));

// The last text is 1.8e308, which has 309 digits just like the largest double, about 1.797e308.
// Counting digits is therefore not enough to detect the overflow.
TEST(ParseNumber, ValueBeyondADoubleIsAnOverflow) {
  for (const std::string& text :
       {"1" + std::string(309, '0'), std::string(400, '9'), "-1" + std::string(400, '0') + ".5",
        "18" + std::string(307, '0')}) {
    EXPECT_EQ(ParseNumber(text).failure, FailureKind::Overflow) << text.size();
  }
}

// PatternText writes a zero as "." or "-.", which ParseNumber refuses, so result texts need this
// more lenient reader. It adds just those two forms: the empty text and "+." are still no numbers.
TEST(ParseResultNumber, DigitlessPatternTextIsZero) {
  EXPECT_EQ(ParseResultNumber(".").value, 0.0);
  EXPECT_TRUE(ParseResultNumber(".").ok());
  EXPECT_TRUE(ParseResultNumber("-.").ok());
  EXPECT_TRUE(std::signbit(ParseResultNumber("-.").value));
  EXPECT_EQ(ParseResultNumber("6.").value, 6.0);
  EXPECT_EQ(ParseResultNumber("").failure, FailureKind::NotANumber);
  EXPECT_EQ(ParseResultNumber("+.").failure, FailureKind::NotANumber);
}

struct GeneralCase {
  double value;
  std::string text;
};
// The expected text serves as the label of the case in test output.
void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.text; }

class GeneralNumberTextWrites : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralNumberTextWrites, FifteenSignificantDigits) {
  EXPECT_EQ(GeneralNumberText(GetParam().value), GetParam().text);
}

// Fifteen digits hide binary noise: 5.1 * 3 is slightly below 15.3 and 0.1 + 0.2 slightly above
// 0.3, yet both come out short. Digits beyond the fifteenth become zeros before the point, as
// 123456789012345678 shows with its ending 346000. Trailing zeros after the point are dropped, and
// negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GeneralNumberTextWrites,
    ::testing::Values(GeneralCase{720, "720"}, GeneralCase{16.5, "16.5"}, GeneralCase{0.5, "0.5"},
                      GeneralCase{-3.25, "-3.25"}, GeneralCase{0, "0"}, GeneralCase{-0.0, "0"},
                      GeneralCase{5.1 * 3, "15.3"}, GeneralCase{0.1 + 0.2, "0.3"},
                      GeneralCase{1.0 / 3, "0.333333333333333"},
                      GeneralCase{2.0 / 3, "0.666666666666667"},
                      GeneralCase{-2.0 / 3, "-0.666666666666667"},
                      GeneralCase{1e15, "1000000000000000"}, GeneralCase{1.5e-7, "0.00000015"},
                      GeneralCase{1e-5, "0.00001"},
                      GeneralCase{123456789012345678.0, "123456789012346000"},
                      GeneralCase{-1e21, "-1000000000000000000000"},
                      // Exact halves at the fifteenth digit go to the even neighbour.
                      GeneralCase{999999999999999.5, "1000000000000000"},
                      GeneralCase{999999999999998.5, "999999999999998"},
                      GeneralCase{0.0001234567890123455, "0.000123456789012346"}));

// The first digit of the smallest double stands at the 324th decimal place, hence 323 zeros. Its
// fifteen digits are enough to read back the same double. The largest double has 309 digits,
// fifteen kept and 294 zeros, and is rounded up from …2315… to …232.
TEST(GeneralNumberText, WritesEveryMagnitudeWithoutExponent) {
  const std::string largest = GeneralNumberText(std::numeric_limits<double>::max());
  EXPECT_EQ(largest, "179769313486232" + std::string(294, '0'));
  const std::string smallest = GeneralNumberText(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(smallest, "0." + std::string(323, '0') + "494065645841247");
  EXPECT_EQ(ParseNumber(smallest).value, std::numeric_limits<double>::denorm_min());
  // Rounding to fifteen digits carries the largest double past the range.
  EXPECT_EQ(ParseNumber(largest).failure, FailureKind::Overflow);
}

// Holds the rounded number and its pattern text side by side, so that one case shows RoundHalfEven
// and PatternText agreeing.
struct RoundCase {
  double value;
  int decimals;
  double rounded;
  std::string pattern;
};
// Different values can share a label, such as 2.5 and 1.5 with "2.", so the test body adds the
// value to its messages.
void PrintTo(const RoundCase& c, std::ostream* os) {
  *os << c.pattern << " (" << c.decimals << ")";
}

class RoundingTo : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTo, NearestMultipleHalvesToEven) {
  const RoundCase& c = GetParam();
  const double rounded = RoundHalfEven(c.value, c.decimals);
  EXPECT_EQ(rounded, c.rounded) << c.value;
  // Needed for -0.4, which must round to -0.0 and not to 0.0, since the pattern text shows that
  // sign.
  EXPECT_EQ(std::signbit(rounded), std::signbit(c.rounded)) << c.value;
  EXPECT_EQ(PatternText(c.value, c.decimals), c.pattern) << c.value;
}

// Scaling by ten and then rounding would fail here: 0.15 * 10 gives exactly 1.5 in doubles, which
// goes to 2 and so to 0.2, although 0.15 is stored slightly below the half and belongs at 0.1. In
// the same way 0.05 * 10 gives 0.5 and would go to 0 instead of 0.1. The pattern drops a zero
// before the point and trailing zeros after it, but keeps the point itself.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RoundingTo,
    ::testing::Values(
        RoundCase{6, 0, 6, "6."}, RoundCase{1272, 0, 1272, "1272."}, RoundCase{-40, 0, -40, "-40."},
        RoundCase{12.5, 1, 12.5, "12.5"}, RoundCase{0.5, 1, 0.5, ".5"},
        RoundCase{2099.5, 1, 2099.5, "2099.5"}, RoundCase{28.8, 0, 29, "29."},
        RoundCase{5.5776, 0, 6, "6."}, RoundCase{19.756, 0, 20, "20."},
        // Exact halves go to the even neighbour.
        RoundCase{2.5, 0, 2, "2."}, RoundCase{3.5, 0, 4, "4."}, RoundCase{-2.5, 0, -2, "-2."},
        RoundCase{0.5, 0, 0, "."}, RoundCase{1.5, 0, 2, "2."}, RoundCase{12.25, 1, 12.2, "12.2"},
        RoundCase{12.75, 1, 12.8, "12.8"}, RoundCase{0.25, 1, 0.2, ".2"},
        RoundCase{-10.25, 1, -10.2, "-10.2"},
        // The decision falls on the exact binary value: 0.15 lies just below
        // the half, 0.35 too, -0.05 just beyond it.
        RoundCase{0.15, 1, 0.1, ".1"}, RoundCase{0.35, 1, 0.3, ".3"},
        RoundCase{-0.05, 1, -0.1, "-.1"}, RoundCase{0.05, 1, 0.1, ".1"},
        // A value that rounds to zero shows no digit, and keeps its sign.
        RoundCase{0, 0, 0, "."}, RoundCase{0.4, 0, 0, "."}, RoundCase{-0.4, 0, -0.0, "-."},
        RoundCase{-0.04, 1, -0.0, "-."}, RoundCase{-0.0, 1, -0.0, "-."},
        RoundCase{12.04, 1, 12, "12."}, RoundCase{-0.96, 1, -1, "-1."},
        // The fifteen digit places are no limit.
        RoundCase{1e20, 0, 1e20, "100000000000000000000."},
        RoundCase{-1234567890123456.0, 1, -1234567890123456.0, "-1234567890123456."}));

struct TwoDecimalsCase {
  double value;
  std::string text;
};
void PrintTo(const TwoDecimalsCase& c, std::ostream* os) { *os << c.text; }

class TwoDecimalsTextWrites : public ::testing::TestWithParam<TwoDecimalsCase> {};

// Unlike PatternText, this form keeps both decimals and the zero before the point.
TEST_P(TwoDecimalsTextWrites, RoundedHalfToEven) {
  EXPECT_EQ(TwoDecimalsText(GetParam().value), GetParam().text);
}

// The sign is decided after rounding: -0.004 becomes "0.00", while -0.005 is stored just beyond
// the half and becomes "-0.01". The largest double is written with all its digits, not cut to
// fifteen as in GeneralNumberText.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TwoDecimalsTextWrites,
    ::testing::Values(TwoDecimalsCase{720.0 / 5800 * 100, "12.41"}, TwoDecimalsCase{2.5, "2.50"},
                      TwoDecimalsCase{800, "800.00"}, TwoDecimalsCase{-7.9138, "-7.91"},
                      // Exact halves go to the even neighbour; 2.675 lies just below.
                      TwoDecimalsCase{0.125, "0.12"}, TwoDecimalsCase{0.375, "0.38"},
                      TwoDecimalsCase{-0.125, "-0.12"}, TwoDecimalsCase{2.675, "2.67"},
                      // A value that rounds to zero has no sign; -0.005 lies just beyond.
                      TwoDecimalsCase{0, "0.00"}, TwoDecimalsCase{-0.0, "0.00"},
                      TwoDecimalsCase{-0.004, "0.00"}, TwoDecimalsCase{-0.005, "-0.01"},
                      // Every magnitude in full.
                      TwoDecimalsCase{1e21, "1000000000000000000000.00"},
                      TwoDecimalsCase{-1e22, "-10000000000000000000000.00"},
                      TwoDecimalsCase{std::numeric_limits<double>::max(),
                                      std::string(testing::kLargestDoubleText) + ".00"}));

// The negative cases tell flooring from truncation towards zero, which would give 0 for -0.5 and
// -10 for -10.5.
TEST(FloorInt, GreatestIntegerNotAbove) {
  EXPECT_EQ(FloorInt(3.9), 3);
  EXPECT_EQ(FloorInt(3), 3);
  EXPECT_EQ(FloorInt(-0.5), -1);
  EXPECT_EQ(FloorInt(-10.5), -11);
  EXPECT_EQ(FloorInt(2099.5), 2099);
}

}  // namespace
}  // namespace plan
