#include "plan_text.h"

#include <array>

#include "captions.h"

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

void AppendCell(std::string& text, std::string_view cell) {
  for (const char c : cell) text.push_back(c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
}

}  // namespace

std::string PlanAsTabSeparatedText(const PlanSheet& sheet) {
  std::string text;
  for (const FieldRef field : kSummaryOrder) {
    AppendCell(text, FieldCaption(field));
    text.push_back('\t');
    AppendCell(text, FieldText(sheet, field));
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
      AppendCell(text, sheet.ResultText(first_field + row));
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace plan
