/*
 * Works out a signed difference in three stages: a percent sign shared by both texts is stripped,
 * the rest is parsed and subtracted, and the magnitude is printed before its sign is chosen. The
 * decimals are counted from the texts themselves, since a parsed double no longer tells "2.50"
 * from "2.5".
 */
#include "text_difference.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "number_text.h"

namespace plan {
namespace {

constexpr std::string_view kPercent = "%";
// A difference of two percentages is one of points, not a percentage.
constexpr std::string_view kPoints = "pt";

// The digits after the decimal point, as written (ASCII or full-width).
int DecimalsShown(std::string_view text) {
  std::size_t point = text.find('.');
  std::size_t width = 1;
  if (point == std::string_view::npos) {
    point = text.find("．");  // the full-width point
    // The full-width point is three bytes in UTF-8, so the scan has to step over all of them to
    // land on the first decimal.
    width = std::string_view("．").size();
  }
  if (point == std::string_view::npos) return 0;
  int decimals = 0;
  for (std::size_t i = point + width; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') {
      ++decimals;
      ++i;
    } else if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < text.size() &&
               static_cast<unsigned char>(text[i + 2]) >= 0x90 &&
               static_cast<unsigned char>(text[i + 2]) <= 0x99) {
      ++decimals;  // a full-width digit, U+FF10 to U+FF19
      i += 3;
    } else {
      break;
    }
  }
  return decimals;
}

}  // namespace

std::optional<std::string> SignedDifferenceText(std::string_view first, std::string_view second) {
  const bool percent = first.ends_with(kPercent) && second.ends_with(kPercent);
  if (percent) {
    first.remove_suffix(kPercent.size());
    second.remove_suffix(kPercent.size());
  }
  const ParsedNumber a = ParseResultNumber(first);
  const ParsedNumber b = ParseResultNumber(second);
  if (!a.ok() || !b.ok()) return std::nullopt;
  const double difference = b.value - a.value;
  // Two finite values can still overflow when subtracted, such as 1e308 and -1e308.
  if (!std::isfinite(difference)) return std::nullopt;
  constexpr int kMostDecimals = 15;
  const int decimals =
      std::min(std::max(DecimalsShown(first), DecimalsShown(second)), kMostDecimals);
  // The largest double has 309 digits before the point; with the point and 15 decimals that is 325
  // characters, so the conversion always fits.
  char digits[400];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), std::fabs(difference),
                                     std::chars_format::fixed, decimals);
  std::string magnitude(digits, written.ptr);
  std::string text;
  // Tested on the rounded digits, not the difference: -0.04 at one decimal prints as "±0.0", never
  // "-0.0".
  if (magnitude.find_first_not_of("0.") == std::string::npos) {
    text = "±" + magnitude;
  } else {
    text = (difference < 0 ? "-" : "+") + magnitude;
  }
  if (percent) text.append(kPoints);
  return text;
}

}  // namespace plan
