#include "page_header.h"

#include "calc/utf8.h"
#include "spreadsheet_cell.h"

namespace plan {
namespace {

// A text with every 「&」 doubled.
std::string Literal(std::string_view text) {
  std::string literal;
  for (const char c : text) {
    literal.push_back(c);
    if (c == '&') literal.push_back('&');
  }
  return literal;
}

// The UTF-16 code units of a UTF-8 text, as a spreadsheet counts them.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded decoded = DecodeUtf8(text, pos);
    units += decoded.code_point >= 0x10000 ? 2 : 1;
    pos += decoded.size;
  }
  return units;
}

}  // namespace

std::string LeftAndRightHeader(std::string_view left, std::string_view right) {
  const std::string right_code = "&R" + CellString(Literal(right));
  const std::string name = Literal(left);
  const std::size_t right_length = Utf16Length(right_code);
  const std::size_t room = right_length + 2 < kMostHeaderLength
                               ? kMostHeaderLength - 2 - right_length
                               : 1;  // the ellipsis alone
  std::string left_text = CellString(name, room);
  // A cut between the two of a doubled 「&」 leaves a code: the lone one goes.
  constexpr std::string_view kEllipsis = "…";
  if (left_text.size() < name.size() && left_text.ends_with(kEllipsis)) {
    const std::size_t end = left_text.size() - kEllipsis.size();
    const std::size_t other =
        end == 0 ? std::string::npos : left_text.find_last_not_of('&', end - 1);
    const std::size_t run = other == std::string::npos ? end : end - other - 1;
    if (run % 2 == 1) left_text.erase(end - 1, 1);
  }
  return "&L" + left_text + right_code;
}

}  // namespace plan
