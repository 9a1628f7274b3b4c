#include "plan_text.h"

#include <array>

#include "calc/number_text.h"
#include "captions.h"
#include "utf8.h"

namespace plan {
namespace {

constexpr FieldRef In(int index) { return {FieldArray::Text1, index}; }
constexpr FieldRef Out(int index) { return {FieldArray::Lbl, index}; }

// The summary fields as the window shows them, block by block.
constexpr auto kSummaryOrder = std::to_array<FieldRef>({
    In(1),   In(2),   In(3),   Out(1),                                      // building cost
    In(5),   In(6),   In(7),   In(8),                                       // unit rent
    Out(2),  Out(3),  Out(4),  Out(5),  Out(6),  Out(7),  Out(8), Out(9),   // income
    In(17),  In(18),  Out(10), Out(11), Out(12), Out(13), In(23), Out(14),  // taxes and fee
    In(25),  In(26),  In(27),  Out(15),                                     // loan
    Out(16), Out(17), Out(18), Out(19),                                     // balance
});

// A spreadsheet takes a cell that begins with one of these as a formula.
bool StartsAFormula(std::string_view cell) {
  return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
}

// A cell's text on one line: control characters (tabs and line breaks
// among them) become spaces, bytes that are no UTF-8 become U+FFFD.
void AppendCell(std::string& text, std::string_view cell) {
  for (std::size_t pos = 0; pos < cell.size();) {
    const Decoded decoded = DecodeUtf8(cell, pos);
    const char32_t c = decoded.code_point;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      text.push_back(' ');
    } else if (c == U'\uFFFD') {
      text.append("\xEF\xBF\xBD");
    } else {
      text.append(cell.substr(pos, decoded.size));
    }
    pos += decoded.size;
  }
}

// A field's text as a cell: a text that is no number and would start a
// formula ("=HYPERLINK(…)") gets the apostrophe that makes it plain text;
// number texts such as "-5" or "-." stay as they are.
void AppendFieldCell(std::string& text, std::string_view cell) {
  if (StartsAFormula(cell) && !ParseResultNumber(cell).ok()) text.push_back('\'');
  AppendCell(text, cell);
}

}  // namespace

std::string PlanAsTabSeparatedText(const PlanSheet& sheet) {
  std::string text;
  for (const FieldRef field : kSummaryOrder) {
    AppendCell(text, FieldCaption(field));
    text.push_back('\t');
    AppendFieldCell(text, FieldText(sheet, field));
    text.push_back('\n');
  }
  text.push_back('\n');
  text.append(YearHeading());
  for (int column = 0; column < kPlanColumnCount; ++column) {
    text.push_back('\t');
    text.append(ColumnHeading(column));
  }
  text.push_back('\n');
  for (int row = 0; row < kPlanRowCount; ++row) {
    text.append(RowCaption(row));
    for (const int first_field : kPlanColumnFirstFields) {
      text.push_back('\t');
      AppendFieldCell(text, sheet.ResultText(first_field + row));
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace plan
