#pragma once

#include <string>
#include <string_view>

namespace plan {

// What a field's text becomes in a spreadsheet: a number whose format shows
// it as the window does, a string, or nothing. Standard C++ only: it reads
// texts and builds number format codes, it computes nothing.
struct SpreadsheetCell {
  enum class Kind { Blank, Number, Text };

  Kind kind = Kind::Blank;
  double value = 0.0;
  // The number format code of a Number cell: 「20.」 is 0\. (a whole number
  // with its point), 「4.16666666666667」 0.00000000000000, 「.5」 #.0.
  std::string number_format;
  // The string of a Text cell, as valid UTF-8 within a cell's length.
  std::string text;
  // Set where a Number cell cannot show the text as it was written
  // (「５０００」, 「1,234」, 「 5」, more digits than a spreadsheet shows): the
  // text itself, for the cell's comment.
  std::string typed_text;
};

// An input text: read as ParseNumber reads it.
SpreadsheetCell InputCell(std::string_view text);

// A result text: read as ParseResultNumber reads it, so that a pattern
// text without a digit (「.」, 「-.」) is the zero it stands for.
SpreadsheetCell ResultCell(std::string_view text);

// A caption, a heading or any other text that is never a number.
SpreadsheetCell TextCell(std::string_view text);

// A figure written with a unit after the number (「2.68倍」): the number
// with the unit in its format, or a Text cell when the rest is no number
// (「—」).
SpreadsheetCell FigureCell(std::string_view text, std::string_view unit);

// A percentage as the figures write it (「12.41%」): the fraction it stands
// for (0.1241) in a percent format (0.00%), so that a formula reading the
// cell gets the fraction a spreadsheet's own percentages are; a Text cell
// when it is no number followed by 「%」.
SpreadsheetCell PercentCell(std::string_view text);

// A signed difference as a comparison of plans writes it (「+180」, 「-1.32pt」,
// 「±0.0」): the number it stands for (points as their number) in a
// format that writes the sign as the text does, so that a formula reading
// the cell gets the difference while the cell shows it as written; a Text
// cell when the rest after the sign is no number.
SpreadsheetCell SignedDifferenceCell(std::string_view text);

// The same format with negative values shown in red, their minus sign kept.
std::string RedWhenNegative(const std::string& number_format);

// The longest string a spreadsheet cell holds, in UTF-16 code units.
inline constexpr std::size_t kMaxCellLength = 32767;

// A text as a workbook stores it, for a cell, a comment or a header: bytes
// that are no UTF-8 (a lone surrogate among them) and the characters an XML
// document cannot hold (the C0 controls but tab, line feed and carriage
// return; U+FFFE and U+FFFF) become U+FFFD; a literal 「_x0041_」 (an
// underscore, x, four hexadecimal digits, an underscore), which the workbook
// format reads as the escape of one character, has its underscore escaped
// (「_x005F_x0041_」), so that the reader shows it as typed. A text whose
// stored form is longer than a cell holds ends in 「…」 at a character's
// boundary.
std::string CellString(std::string_view text, std::size_t most_length = kMaxCellLength);

}  // namespace plan
