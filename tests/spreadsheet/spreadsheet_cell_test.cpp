// How a field's text becomes a spreadsheet cell: the value it reads as, the
// number format that shows it as the window does, or a string.

#include "spreadsheet/spreadsheet_cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace plan {
namespace {

using Kind = SpreadsheetCell::Kind;

struct Case {
  std::string_view name;
  std::string_view text;
  bool result;
  Kind kind;
  double value;
  std::string_view format;
  bool commented;  // the typed text goes into the comment
};

constexpr Case kCases[] = {
    {"WholePattern", "20.", true, Kind::Number, 20, "0\\.", false},
    {"TenthsPattern", "424.5", true, Kind::Number, 424.5, "0.0", false},
    {"PatternWithoutIntegerDigits", ".5", true, Kind::Number, 0.5, "#.0", false},
    {"PatternOfZero", ".", true, Kind::Number, 0, "#\\.", false},
    {"PatternOfNegativeZero", "-.", true, Kind::Number, 0, "\\-#\\.", false},
    {"NegativePattern", "-12.", true, Kind::Number, -12, "0\\.", false},
    {"GeneralInteger", "5800", true, Kind::Number, 5800, "0", false},
    {"FifteenDigits", "4.16666666666667", true, Kind::Number, 4.16666666666667, "0.00000000000000",
     false},
    {"SmallGeneral", "0.00000015", true, Kind::Number, 0.00000015, "0.00000000", false},
    {"LargeGeneral", "100000000000000000000", true, Kind::Number, 1e20, "0", false},
    {"TypedPlain", "2.5", false, Kind::Number, 2.5, "0.0", false},
    {"TypedNegativeZero", "-0", false, Kind::Number, 0, "\\-0", false},
    {"FullWidth", "５０００", false, Kind::Number, 5000, "0", true},
    {"Grouped", "1,234.5", false, Kind::Number, 1234.5, "0.0", true},
    {"Blanks", " 5 ", false, Kind::Number, 5, "0", true},
    {"LeadingZero", "007", false, Kind::Number, 7, "0", true},
    {"PlusSign", "+3", false, Kind::Number, 3, "0", true},
    {"SixteenDigits", "1234567890123456", false, Kind::Number, 1234567890123456, "0", true},
    {"TooManyDecimals", "0.000000000000000000001", false, Kind::Number, 1e-21,
     "0.00000000000000000000", true},
    {"PatternTextOfAnInput", ".", false, Kind::Text, 0, "", false},
    {"NoNumber", "abc", false, Kind::Text, 0, "", false},
    {"Formula", "=1+1", false, Kind::Text, 0, "", false},
    {"Exponent", "1e5", false, Kind::Text, 0, "", false},
    {"Empty", "", false, Kind::Blank, 0, "", false},
};

class FieldCell : public testing::TestWithParam<Case> {};

TEST_P(FieldCell, ReadsAndShowsAsTheWindowDoes) {
  const Case& c = GetParam();
  const SpreadsheetCell cell = c.result ? ResultCell(c.text) : InputCell(c.text);
  EXPECT_EQ(cell.kind, c.kind);
  EXPECT_EQ(cell.value, c.value);
  EXPECT_FALSE(cell.value == 0 && std::signbit(cell.value)) << "a spreadsheet stores no -0";
  EXPECT_EQ(cell.number_format, c.format);
  EXPECT_EQ(cell.typed_text, c.commented ? std::string(c.text) : std::string());
  if (c.kind == Kind::Text) {
    EXPECT_EQ(cell.text, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldCell, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A figure written with its unit is a number with the unit in its format;
// where a spreadsheet cannot show it as written, the comment holds the
// whole text, unit and all.
TEST(FigureCell, CarriesItsUnitInTheFormat) {
  struct FigureCase {
    std::string_view text;
    std::string_view unit;
    Kind kind;
    double value;
    std::string_view format;
    bool commented;
  };
  constexpr FigureCase kFigureCases[] = {
      {"2.68倍", "倍", Kind::Number, 2.68, "0.00\"倍\"", false},
      {"-2.68", "", Kind::Number, -2.68, "0.00", false},
      {"1234567890123456倍", "倍", Kind::Number, 1234567890123456, "0\"倍\"", true},
      {"—", "倍", Kind::Text, 0, "", false},
      {"2.68", "倍", Kind::Text, 0, "", false},
      {"倍", "倍", Kind::Text, 0, "", false},
  };
  for (const FigureCase& c : kFigureCases) {
    SCOPED_TRACE(c.text);
    const SpreadsheetCell cell = FigureCell(c.text, c.unit);
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.value, c.value);
    EXPECT_EQ(cell.number_format, c.format);
    EXPECT_EQ(cell.typed_text, c.commented ? std::string(c.text) : std::string());
    if (c.kind == Kind::Text) {
      EXPECT_EQ(cell.text, c.text);
    }
  }
  EXPECT_EQ(RedWhenNegative(FigureCell("-2.68", "").number_format), "0.00;[Red]\\-0.00");
}

// A percentage is stored as the fraction a spreadsheet's percentages are,
// read from the text with its point moved, never divided.
struct PercentCase {
  std::string_view text;
  Kind kind;
  double value;
  std::string_view format;
  bool commented;
};

constexpr PercentCase kPercentCases[] = {
    {"12.41%", Kind::Number, 0.1241, "0.00%", false},
    {"5.00%", Kind::Number, 0.05, "0.00%", false},
    {"0.07%", Kind::Number, 0.0007, "0.00%", false},
    {"-3.50%", Kind::Number, -0.035, "0.00%", false},
    {"-0.00%", Kind::Number, 0, "\\-0.00%", false},
    {"123.45%", Kind::Number, 1.2345, "0.00%", false},
    {"100%", Kind::Number, 1, "0%", false},
    {"1234567890123456.00%", Kind::Number, 12345678901234.56, "0.00%", true},
    {"—", Kind::Text, 0, "", false},
    {"12.41", Kind::Text, 0, "", false},
    {"%", Kind::Text, 0, "", false},
    {"１２%", Kind::Text, 0, "", false},
};

TEST(PercentCell, IsTheFractionInAPercentFormat) {
  for (const PercentCase& c : kPercentCases) {
    SCOPED_TRACE(c.text);
    const SpreadsheetCell cell = PercentCell(c.text);
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.value, c.value);
    EXPECT_EQ(cell.number_format, c.format);
    EXPECT_EQ(cell.typed_text, c.commented ? std::string(c.text) : std::string());
    if (c.kind == Kind::Text) {
      EXPECT_EQ(cell.text, c.text);
    }
  }
}

// A difference between two plans' figures: the signed number it stands for,
// shown with its sign as written; anything else stays the text it is.
TEST(SignedDifferenceCell, IsTheSignedNumberShownWithItsSign) {
  struct DifferenceCase {
    std::string_view text;
    Kind kind;
    double value;
    std::string_view format;
  };
  constexpr DifferenceCase kDifferences[] = {
      {"+180", Kind::Number, 180, "\"+\"0;\"-\"0;\"±\"0"},
      {"-42.5", Kind::Number, -42.5, "\"+\"0.0;\"-\"0.0;\"±\"0.0"},
      {"+3.11%", Kind::Number, 0.0311, "\"+\"0.00%;\"-\"0.00%;\"±\"0.00%"},
      {"-1.32%", Kind::Number, -0.0132, "\"+\"0.00%;\"-\"0.00%;\"±\"0.00%"},
      {"-10.42pt", Kind::Number, -10.42, "\"+\"0.00\"pt\";\"-\"0.00\"pt\";\"±\"0.00\"pt\""},
      {"+pt", Kind::Text, 0, ""},
      {"±0", Kind::Number, 0, "\"+\"0;\"-\"0;\"±\"0"},
      {"±0.00", Kind::Number, 0, "\"+\"0.00;\"-\"0.00;\"±\"0.00"},
      {"180", Kind::Text, 0, ""},
      {"+", Kind::Text, 0, ""},
      {"+-5", Kind::Text, 0, ""},
      {"+abc", Kind::Text, 0, ""},
      {"—", Kind::Text, 0, ""},
  };
  for (const DifferenceCase& c : kDifferences) {
    SCOPED_TRACE(c.text);
    const SpreadsheetCell cell = SignedDifferenceCell(c.text);
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.value, c.value);
    if (c.value == 0) {
      EXPECT_FALSE(std::signbit(cell.value));
    }
    EXPECT_EQ(cell.number_format, c.format);
    EXPECT_EQ(cell.typed_text, "");
    if (c.kind == Kind::Text) {
      EXPECT_EQ(cell.text, c.text);
    }
  }
}

// What a workbook's XML cannot hold is replaced; a literal escape of the
// workbook format keeps its meaning of text by an escaped underscore.
TEST(CellString, HoldsOnlyWhatTheWorkbooksXmlCan) {
  struct Case {
    std::string_view text;
    std::string_view stored;
  };
  const Case cases[] = {
      {"a\uFFFEb\uFFFFc", "a\uFFFDb\uFFFDc"},
      {"\x01\x08\x0B\x0C\x1B\x1F", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"tab\tline\ncr\r", "tab\tline\ncr\r"},
      {"\xED\xA0\x80 lone surrogate", "\uFFFD\uFFFD\uFFFD lone surrogate"},
      {"\x7F\u0085\uFFFD\uFFFC\U0010FFFD", "\x7F\u0085\uFFFD\uFFFC\U0010FFFD"},
      {"_x0041_", "_x005F_x0041_"},
      {"a_x005F_b", "a_x005F_x005F_b"},
      {"_x00e9_x0041_", "_x005F_x00e9_x005F_x0041_"},
      {"_x004_ _xG041_ _X0041_ x0041_ _x0041", "_x004_ _xG041_ _X0041_ x0041_ _x0041"},
      {"駅前_x3042_様", "駅前_x005F_x3042_様"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CellString(c.text), c.stored);
  }
}

// The cell's length counts what is stored: an escaped underscore takes seven.
TEST(CellString, CountsTheEscapeInTheCellsLength) {
  std::string text;
  while (text.size() < kMaxCellLength) text += "_x0041_";
  const std::string stored = CellString(text);
  EXPECT_TRUE(stored.ends_with("_x005F_x0041_…")) << stored.substr(stored.size() - 30);
  EXPECT_LE(stored.size(), kMaxCellLength + 2);  // the ellipsis is three bytes, one unit
  EXPECT_EQ(CellString("abc_x0041_", 10), "abc…");
  EXPECT_EQ(CellString("abc_x0041_", 11), "abc_x005F_…");
  EXPECT_EQ(CellString("abc_x0041_", 15), "abc_x005F_x004…");
  EXPECT_EQ(CellString("abc_x0041_", 16), "abc_x005F_x0041_");
}

TEST(CellString, IsValidUtf8WithinACellsLength) {
  EXPECT_EQ(CellString(std::string_view("a\0b\xFF", 4)), "a\uFFFDb\uFFFD");
  const std::string fits(kMaxCellLength, 'x');
  EXPECT_EQ(CellString(fits), fits);
  const std::string cut = CellString(fits + "y");
  EXPECT_EQ(cut, std::string(kMaxCellLength - 1, 'x') + "…");
  // A character outside the basic plane counts twice and is never split.
  std::string emoji;
  for (std::size_t i = 0; i < kMaxCellLength / 2 + 1; ++i) emoji += "😀";
  const std::string emoji_cut = CellString(emoji);
  EXPECT_TRUE(emoji_cut.ends_with("😀…"));
  EXPECT_EQ(emoji_cut.size(), kMaxCellLength / 2 * 4 + 3);
}

}  // namespace
}  // namespace plan
