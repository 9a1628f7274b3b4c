#pragma once

#include <string>

namespace plan::testing {

// Checks, against exact decimal arithmetic, that every text a result field
// can hold for x reads back as the value it shows: the general text as x
// rounded to 15 significant digits (or an overflow when that rounding
// carries past the largest double), each pattern text as RoundHalfEven of x,
// which must itself be the nearest double to x rounded exactly. Returns what
// is wrong, or nothing. x must be finite.
std::string CheckResultTextsReadBack(double x);

// Checks that an accepted text's value is the double nearest to the decimal
// written, and that an overflow is reported only beyond the range of a
// double. Returns what is wrong, or nothing.
std::string CheckParsedValue(const std::string& text);

// The cheap invariants of the same, without exact arithmetic: the general
// text is plain digits and reads back (or overflows) to a value whose
// general text is the same again; each pattern text reads back as
// RoundHalfEven, which is its own rounding. x must be finite.
std::string CheckResultTextsRoundTrip(double x);

}  // namespace plan::testing
