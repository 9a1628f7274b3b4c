/*
 * Checks the number texts for one double or one input text, and returns an empty string on success
 * or a message naming the first mismatch. One check holds the texts and roundings against exact
 * decimals, another only against one another, and the last compares a parsed value with the
 * decimal its text writes.
 */
#include "result_text_check.h"

#include <cmath>
#include <sstream>

#include "calc/number_text.h"
#include "exact_decimal.h"

namespace plan::testing {
namespace {

std::string Describe(double x, const std::string& what) {
  std::ostringstream message;
  // Seventeen significant digits are enough to tell any double from its neighbours, so a failing x
  // can be reproduced from the message.
  message.precision(17);
  message << what << " (x = " << x << ")";
  return message.str();
}

}  // namespace

std::string CheckResultTextsReadBack(double x) {
  const std::string general = GeneralNumberText(x);
  if (general.empty() || general.find_first_not_of("-0123456789.") != std::string::npos) {
    return Describe(x, "general text '" + general + "' is not plain digits");
  }
  Decimal fifteen = RoundToSignificantDigits(ExactDecimal(x), 15);
  if (x == 0) fifteen.negative = false;  // negative zero is written "0"
  const ParsedNumber read = ParseNumber(general);
  // Rounding to fifteen digits can carry a finite double out of range: the largest, about
  // 1.7976931348623157e308, becomes 1.79769313486232e308, which must overflow when read.
  if (IsBeyondDoubleRange(fifteen)) {
    if (read.failure != FailureKind::Overflow)
      return Describe(x, "'" + general + "' should overflow");
  } else if (!read.ok() || !IsNearestDouble(fifteen, read.value)) {
    return Describe(x, "'" + general + "' does not read back as " + ToString(fifteen));
  }

  for (const int decimals : {0, 1}) {
    const double rounded = RoundHalfEven(x, decimals);
    // One decimal means the place 10^-1, hence the minus sign.
    const Decimal exact = RoundAtPlace(ExactDecimal(x), -decimals);
    if (!IsNearestDouble(exact, rounded)) {
      return Describe(
          x, "RoundHalfEven to " + std::to_string(decimals) + " is not " + ToString(exact));
    }
    const std::string pattern = PatternText(x, decimals);
    const ParsedNumber back = ParseResultNumber(pattern);
    // Zero and negative zero compare equal, so the sign is checked apart: -0.4 rounded to no
    // decimals must stay negative.
    if (!back.ok() || back.value != rounded || std::signbit(back.value) != std::signbit(rounded)) {
      return Describe(x, "pattern text '" + pattern + "' does not read back as its rounding");
    }
  }
  return {};
}

std::string CheckResultTextsRoundTrip(double x) {
  const std::string general = GeneralNumberText(x);
  if (general.empty() || general.find_first_not_of("-0123456789.") != std::string::npos) {
    return Describe(x, "general text '" + general + "' is not plain digits");
  }
  const ParsedNumber read = ParseNumber(general);
  if (read.failure && read.failure != FailureKind::Overflow) {
    return Describe(x, "'" + general + "' does not read back");
  }
  // After an overflow there is no value to write again, so only a successful reading is compared.
  if (read.ok() && GeneralNumberText(read.value) != general) {
    return Describe(x, "'" + general + "' reads back as another general text");
  }
  for (const int decimals : {0, 1}) {
    const double rounded = RoundHalfEven(x, decimals);
    if (RoundHalfEven(rounded, decimals) != rounded) {
      return Describe(x, "RoundHalfEven is not its own rounding");
    }
    const ParsedNumber back = ParseResultNumber(PatternText(x, decimals));
    if (!back.ok() || back.value != rounded || std::signbit(back.value) != std::signbit(rounded)) {
      return Describe(x, "pattern text does not read back as its rounding");
    }
  }
  return {};
}

std::string CheckParsedValue(const std::string& text) {
  const ParsedNumber parsed = ParseNumber(text);
  if (parsed.failure == FailureKind::NotANumber) return {};
  // DecimalOfText skips what it does not know, so it is used only once ParseNumber has taken the
  // text for a number.
  const Decimal written = DecimalOfText(text);
  if (parsed.failure == FailureKind::Overflow) {
    return IsBeyondDoubleRange(written) ? "" : "overflow reported for " + ToString(written);
  }
  if (parsed.failure) return "unexpected failure kind";
  // The range is checked both ways: a reported overflow must be real, and a real one must be
  // reported.
  if (IsBeyondDoubleRange(written)) return "no overflow reported for " + ToString(written);
  if (!IsNearestDouble(written, parsed.value))
    return "not the nearest double to " + ToString(written);
  return {};
}

}  // namespace plan::testing
