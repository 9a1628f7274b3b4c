#include "spreadsheet_cell.h"

#include <algorithm>
#include <optional>

#include "calc/number_text.h"
#include "calc/utf8.h"

namespace plan {
namespace {

// A spreadsheet shows a number with at most 15 significant digits; the
// readers we check against show at most 20 decimals of it.
constexpr std::size_t kMostSignificantDigitsShown = 15;
constexpr std::size_t kMostDecimalsShown = 20;

// A number written as the sheet writes them: an optional minus, the integer
// digits without a leading zero (but 「0.5」), a point, the decimals.
struct PlainNumber {
  bool negative = false;
  std::string_view integer_digits;
  bool point = false;
  std::string_view decimals;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

std::optional<PlainNumber> ReadPlainNumber(std::string_view text) {
  PlainNumber number;
  std::size_t pos = 0;
  if (pos < text.size() && text[pos] == '-') {
    number.negative = true;
    ++pos;
  }
  number.integer_digits = TakeDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    number.point = true;
    ++pos;
    number.decimals = TakeDigits(text, pos);
  }
  if (pos != text.size()) return std::nullopt;
  if (number.integer_digits.size() > 1 && number.integer_digits.front() == '0') {
    return std::nullopt;
  }
  return number;
}

// Whether a spreadsheet shows every digit of the number.
bool ShownInFull(const PlainNumber& number) {
  std::string digits(number.integer_digits);
  digits.append(number.decimals);
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t significant =
      first == std::string::npos ? 0 : digits.find_last_not_of('0') - first + 1;
  return significant <= kMostSignificantDigitsShown && number.decimals.size() <= kMostDecimalsShown;
}

// The format code that lays a value out as the number is written: a zero
// digit where it has integer digits, 「#」 where it starts with its point,
// the point itself as a literal when no decimals follow it. A negative zero
// (「-.」) is stored as zero, so its minus is a literal of the format.
std::string FormatOf(const PlainNumber& number, bool negative_zero) {
  std::string format = negative_zero ? "\\-" : "";
  format.append(number.integer_digits.empty() ? "#" : "0");
  if (number.point) {
    if (number.decimals.empty()) {
      format.append("\\.");
    } else {
      format.push_back('.');
      format.append(std::min(number.decimals.size(), kMostDecimalsShown), '0');
    }
  }
  return format;
}

// A text that reads as a number: the number, laid out as written where a
// spreadsheet can show it so, else as its general text with the text kept
// for the comment.
SpreadsheetCell NumberCell(std::string_view text, const ParsedNumber& parsed) {
  SpreadsheetCell cell;
  cell.kind = SpreadsheetCell::Kind::Number;
  cell.value = parsed.value == 0.0 ? 0.0 : parsed.value;
  const std::optional<PlainNumber> plain = ReadPlainNumber(text);
  if (plain && ShownInFull(*plain)) {
    cell.number_format = FormatOf(*plain, plain->negative && parsed.value == 0.0);
    return cell;
  }
  cell.typed_text = CellString(text);
  if (plain) {
    cell.number_format = FormatOf(*plain, false);
  } else {
    const std::string general = GeneralNumberText(parsed.value);
    cell.number_format = FormatOf(*ReadPlainNumber(general), false);
  }
  return cell;
}

SpreadsheetCell CellOf(std::string_view text, const ParsedNumber& parsed) {
  if (text.empty()) return {};
  if (!parsed.ok()) return TextCell(text);
  return NumberCell(text, parsed);
}

}  // namespace

SpreadsheetCell InputCell(std::string_view text) { return CellOf(text, ParseNumber(text)); }

SpreadsheetCell ResultCell(std::string_view text) { return CellOf(text, ParseResultNumber(text)); }

SpreadsheetCell TextCell(std::string_view text) {
  SpreadsheetCell cell;
  if (text.empty()) return cell;
  cell.kind = SpreadsheetCell::Kind::Text;
  cell.text = CellString(text);
  return cell;
}

SpreadsheetCell FigureCell(std::string_view text, std::string_view unit) {
  if (!text.ends_with(unit)) return TextCell(text);
  const std::string_view number = text.substr(0, text.size() - unit.size());
  SpreadsheetCell cell = ResultCell(number);
  if (cell.kind != SpreadsheetCell::Kind::Number) return TextCell(text);
  if (!unit.empty()) {
    cell.number_format.append("\"").append(unit).append("\"");
  }
  if (!cell.typed_text.empty()) cell.typed_text = CellString(text);
  return cell;
}

SpreadsheetCell PercentCell(std::string_view text) {
  if (!text.ends_with('%')) return TextCell(text);
  const std::string_view number = text.substr(0, text.size() - 1);
  const SpreadsheetCell shown = ResultCell(number);
  // The figures are written plainly; any other text is no percentage.
  const std::optional<PlainNumber> plain = ReadPlainNumber(number);
  if (shown.kind != SpreadsheetCell::Kind::Number || !plain) return TextCell(text);
  // The fraction is read from the text with its point moved two places to
  // the left, never computed: 「12.41」 is 「0.1241」, the double nearest to it.
  std::string digits(plain->integer_digits.size() < 2 ? 2 - plain->integer_digits.size() : 0, '0');
  digits.append(plain->integer_digits).append(plain->decimals);
  const std::size_t point = digits.size() - plain->decimals.size() - 2;
  const std::string fraction = std::string(plain->negative ? "-" : "") +
                               (point == 0 ? "0" : digits.substr(0, point)) + "." +
                               digits.substr(point);
  SpreadsheetCell cell = ResultCell(fraction);
  // Laid out as the percentage is written: its own digits, then 「%」.
  cell.number_format = shown.number_format + "%";
  cell.typed_text = shown.typed_text.empty() ? std::string() : CellString(text);
  return cell;
}

SpreadsheetCell SignedDifferenceCell(std::string_view text) {
  // The sign as written, then the rest as a figure: the format's sections
  // for positive, negative and zero values each write their own sign, and
  // a negative value's section has no minus of its own.
  constexpr std::string_view kSigns[] = {"+", "-", "±"};
  const auto sign = std::find_if(std::begin(kSigns), std::end(kSigns),
                                 [text](std::string_view s) { return text.starts_with(s); });
  if (sign == std::end(kSigns)) return TextCell(text);
  std::string_view magnitude = text.substr(sign->size());
  // Points, the difference of two percentages: the number of points, its
  // unit written after it by the format.
  constexpr std::string_view kPoints = "pt";
  const bool points = magnitude.ends_with(kPoints);
  if (points) magnitude.remove_suffix(kPoints.size());
  SpreadsheetCell cell = magnitude.ends_with('%') ? PercentCell(magnitude) : ResultCell(magnitude);
  if (cell.kind != SpreadsheetCell::Kind::Number || magnitude.starts_with('-')) {
    return TextCell(text);
  }
  if (points) cell.number_format += "\"pt\"";
  // 「±」 stands for a difference that rounds to nothing; its value is the
  // zero it shows, whatever digits follow it.
  if (*sign == "-" && cell.value != 0.0) cell.value = -cell.value;
  if (*sign == "±") cell.value = 0.0;
  const std::string& shown = cell.number_format;
  cell.number_format = "\"+\"" + shown + ";\"-\"" + shown + ";\"±\"" + shown;
  if (!cell.typed_text.empty()) cell.typed_text = CellString(text);
  return cell;
}

std::string RedWhenNegative(const std::string& number_format) {
  return number_format + ";[Red]\\-" + number_format;
}

namespace {

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Whether text at pos reads as the workbook format's escape of a character,
// 「_xHHHH_」.
bool StartsCharacterEscape(std::string_view text, std::size_t pos) {
  constexpr std::size_t kEscapeSize = 7;
  if (text.size() - pos < kEscapeSize || text[pos] != '_' || text[pos + 1] != 'x' ||
      text[pos + 6] != '_') {
    return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(pos + 2),
                     text.begin() + static_cast<std::ptrdiff_t>(pos + 6), IsHexDigit);
}

// The characters XML 1.0 has no place for, even as a reference.
bool OutsideXml(char32_t c) {
  return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF;
}

}  // namespace

std::string CellString(std::string_view text, std::size_t most_length) {
  constexpr std::string_view kReplacement = "\uFFFD";
  constexpr std::string_view kEllipsis = "…";
  constexpr std::string_view kEscapedUnderscore = "_x005F_";
  std::string cell;
  cell.reserve(std::min(text.size(), 4 * most_length));
  std::size_t units = 0;  // UTF-16 code units stored, as a spreadsheet counts a cell's length
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded decoded = DecodeUtf8(text, pos);
    const bool escaped = StartsCharacterEscape(text, pos);
    const std::size_t size = escaped                         ? kEscapedUnderscore.size()
                             : decoded.code_point >= 0x10000 ? 2
                                                             : 1;
    const bool last = pos + decoded.size == text.size();
    // Room is left for the ellipsis unless this is the text's last character.
    if (units + size > (last ? most_length : most_length - 1)) {
      cell.append(kEllipsis);
      return cell;
    }
    if (escaped) {
      cell.append(kEscapedUnderscore);
    } else if (decoded.code_point == 0 || decoded.code_point == U'\uFFFD' ||
               OutsideXml(decoded.code_point)) {
      cell.append(kReplacement);
    } else {
      cell.append(text.substr(pos, decoded.size));
    }
    units += size;
    pos += decoded.size;
  }
  return cell;
}

}  // namespace plan
