#pragma once

#include <string>
#include <string_view>

namespace plan::testing {

// A decimal number held exactly: (-1)^negative × digits × 10^exponent. A slow
// path of its own, built on big integers, to check the number texts against.
struct Decimal {
  bool negative = false;
  std::string digits = "0";  // no leading zeros; "0" for zero
  int exponent = 0;
};

// The exact value of a finite double, written out in decimal.
Decimal ExactDecimal(double x);

// The decimal a number text writes, read the simple way: its digits
// (ASCII or full-width), its point and its minus sign; the rest is skipped.
// For texts that ParseNumber accepted.
Decimal DecimalOfText(std::string_view text);

// Rounds to a multiple of 10^place, halves to the even neighbour.
Decimal RoundAtPlace(const Decimal& value, int place);

// Rounds to the given number of significant digits, halves to even.
Decimal RoundToSignificantDigits(const Decimal& value, int significant);

// Whether the decimal is at least the largest double plus half its last
// unit, so that it rounds to infinity.
bool IsBeyondDoubleRange(const Decimal& value);

// Whether v is the double nearest to the decimal, ties to even, with the
// decimal's sign.
bool IsNearestDouble(const Decimal& value, double v);

std::string ToString(const Decimal& value);

}  // namespace plan::testing
