#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "failure_kind.h"

namespace plan {

// The outcome of reading a field's text as a number: a finite value, or why
// there is none (NotANumber or Overflow).
struct ParsedNumber {
  double value = 0.0;
  std::optional<FailureKind> failure;

  bool ok() const { return !failure.has_value(); }
};

// Reads a decimal number: an optional sign, digits with at most one decimal
// point among or around them ("1272.", ".5"), and grouping commas in their
// proper places ("1,234,567.5"). Blanks around it (the space and the
// ideographic space) are ignored. Full-width digits, point, comma and signs,
// as typed with a Japanese input method on, read like their ASCII forms. No
// exponent. The value is the double nearest to the decimal written; a value
// beyond the range of a double is an overflow, one too small for it reads as
// the nearest double (zero or a subnormal). Any byte sequence is accepted as
// input, in time linear in its length.
ParsedNumber ParseNumber(std::string_view text);

// Reads a result field's text: like ParseNumber, but a pattern text without
// a digit (a value that rounded to zero, "." or "-.") reads as zero.
ParsedNumber ParseResultNumber(std::string_view text);

// The value rounded to 15 significant digits, in positional notation: no
// exponent, no trailing zeros, no grouping ("720", "16.5", "0.5", "-3.25",
// "0.00000015"). Negative zero is "0". x must be finite.
std::string GeneralNumberText(double x);

// The multiple of 10^-decimals nearest to x, halfway cases to the even
// neighbour, decided on the exact binary value of x (0.15 is just below the
// half, so it rounds down to 0.1). decimals is 0 or 1; x must be finite.
double RoundHalfEven(double x, int decimals);

// RoundHalfEven(x, decimals) laid out by the pattern "###############.#":
// a "-" when the rounded value is negative, the integer digits without
// leading zeros (none for 0), the decimal point always, then the tenths
// digit when it is not 0. 6 is "6.", 0.5 is ".5", a value that rounds to
// zero is "." (or "-." when its sign is negative). x must be finite.
std::string PatternText(double x, int decimals);

// x rounded to two decimals, halves to the even neighbour on the exact
// binary value of x, written with both decimals and in full, without
// exponent or grouping: "12.41", "2.68", "-0.05", "1000000000000000000000.00".
// A value that rounds to zero is "0.00", never "-0.00". x must be finite.
std::string TwoDecimalsText(double x);

// The same with one decimal: "684.0", "-12.5", "0.0". x must be finite.
std::string OneDecimalText(double x);

// x rounded to three decimals, halves to the even neighbour on the exact
// binary value of x, without trailing zeros or a point left alone: "2.5",
// "3", "0.125", "0". Never "-0". x must be finite.
std::string AtMostThreeDecimalsText(double x);

// The greatest integer not above x.
double FloorInt(double x);

}  // namespace plan
