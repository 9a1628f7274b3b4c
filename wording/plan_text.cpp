#include "plan_text.h"

#include <array>
#include <span>

#include "calc/number_text.h"
#include "calc/plan_fields.h"
#include "calc/utf8.h"
#include "captions.h"
#include "document_text.h"
#include "failure_message.h"
#include "page_text.h"

namespace plan {
namespace {

// A block of the summary as the window shows it: its heading label (0 for a
// block the window gives none), then a caption and a text a line.
struct SummaryBlock {
  int heading_label;
  std::span<const FieldRef> fields;
};

constexpr auto kBuildingCost = std::to_array<FieldRef>({In(1), In(2), In(3), Out(1)});
constexpr auto kUnitRent = std::to_array<FieldRef>({In(5), In(6), In(7), In(8)});
constexpr auto kTaxesAndFee =
    std::to_array<FieldRef>({In(17), In(18), Out(10), Out(11), Out(12), Out(13), In(23), Out(14)});
constexpr auto kLoan = std::to_array<FieldRef>({In(25), In(26), In(27), Out(15)});
constexpr auto kBalance = std::to_array<FieldRef>({Out(16), Out(17), Out(18), Out(19)});

// The loan block stands without a heading of its own (label 0, the title, is
// never a block's heading).
constexpr auto kSummaryBlocks = std::to_array<SummaryBlock>({
    {11, kBuildingCost},  // 基本データ
    {26, kUnitRent},      // 1室家賃設定
    {31, kTaxesAndFee},   // 固定資産税
    {0, kLoan},
    {21, kBalance},  // 収支計画
});

// The income block is a small table, as on the screen: a row for rent,
// common-service charge, parking and their total, a column for the month
// and one for the year.
constexpr auto kIncomeHeadingLabels = std::to_array({7, 12});   // 月額収入, 年間収入
constexpr auto kIncomeRowLabels = std::to_array({6, 5, 4, 3});  // 家賃収入 … 収入合計②
constexpr auto kMonthlyIncomeFields = std::to_array({2, 3, 4, 5});  // Lbl(2) … Lbl(5)
static_assert(kIncomeRowLabels.size() == kMonthlyIncomeFields.size(),
              "a caption for every row of the income table");
constexpr int kAnnualIncomeOffset = 4;    // Lbl(6) … Lbl(9)
constexpr int kPlanTableTitleLabel = 28;  // ぬぴろ返済計画表

constexpr std::string_view kAmountUnitLine = "（金額の単位：万円）";
constexpr std::string_view kMadeOnCaption = "作成日";

std::string_view Label1(int index) { return CaptionText({CaptionArray::Label1, index}); }

// What a spreadsheet skips, or what shows nothing, before a cell's text:
// blanks of every width, line breaks, controls, zero-width characters.
bool IsLeadingBlank(char32_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x2064) || c == 0x3000 || c == 0xFEFF;
}

// A spreadsheet takes a cell whose text, once trimmed, begins with one of
// these as a formula; some take the full-width forms too.
bool IsFormulaSign(char32_t c) {
  return c == U'=' || c == U'+' || c == U'-' || c == U'@' || c == U'\uFF1D' || c == U'\uFF0B' ||
         c == U'\uFF0D' || c == U'\uFF20';
}

// The first character after the leading blanks; 0 for none.
char32_t FirstShown(std::string_view cell) {
  for (std::size_t pos = 0; pos < cell.size();) {
    const Decoded decoded = DecodeUtf8(cell, pos);
    if (!IsLeadingBlank(decoded.code_point)) return decoded.code_point;
    pos += decoded.size;
  }
  return 0;
}

// A cell a spreadsheet would take as a formula. A number text with an ASCII
// sign ("-5", "+3", "-.", and a percentage such as "-1.25%") stays a number;
// a full-width sign is no sign of a number to a spreadsheet, so 「＋４」 is
// guarded like 「＝４」.
bool TakenAsAFormula(std::string_view cell) {
  const char32_t first = FirstShown(cell);
  if (!IsFormulaSign(first)) return false;
  if (first > 0x7F) return true;
  if (cell.ends_with('%')) return !ParseResultNumber(cell.substr(0, cell.size() - 1)).ok();
  return !ParseResultNumber(cell).ok();
}

// Characters that would end a row for some reader: the controls (tabs and
// line breaks, and the C1 controls with NEL among them) and the line and
// paragraph separators.
bool BreaksARow(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

void AppendSummaryBlock(std::string& text, const PlanSheet& sheet, const SummaryBlock& block) {
  if (block.heading_label != 0) AppendRow(text, {Label1(block.heading_label)});
  for (const FieldRef field : block.fields) {
    AppendRow(text, {FieldCaption(field), FieldText(sheet, field)});
  }
  text.push_back('\n');
}

void AppendIncome(std::string& text, const PlanSheet& sheet) {
  for (const int heading : kIncomeHeadingLabels) {
    text.push_back('\t');
    text.append(Label1(heading));
  }
  text.push_back('\n');
  for (std::size_t row = 0; row < kIncomeRowLabels.size(); ++row) {
    text.append(Label1(kIncomeRowLabels[row]));
    for (const int field :
         {kMonthlyIncomeFields[row], kMonthlyIncomeFields[row] + kAnnualIncomeOffset}) {
      text.push_back('\t');
      AppendCell(text, sheet.ResultText(field));
    }
    text.push_back('\n');
  }
  text.push_back('\n');
}

void AppendPlanTable(std::string& text, const PlanSheet& sheet) {
  text.append(Label1(kPlanTableTitleLabel));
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
}

}  // namespace

void AppendCell(std::string& text, std::string_view cell) {
  std::string written;
  if (TakenAsAFormula(cell)) written.push_back('\'');
  bool quoted = false;
  for (std::size_t pos = 0; pos < cell.size();) {
    const Decoded decoded = DecodeUtf8(cell, pos);
    const char32_t c = decoded.code_point;
    if (BreaksARow(c)) {
      written.push_back(' ');
    } else if (c == U'\uFFFD') {
      written.append("\xEF\xBF\xBD");
    } else if (c == U'"') {
      written.append("\"\"");
      quoted = true;
    } else {
      written.append(cell.substr(pos, decoded.size));
    }
    pos += decoded.size;
  }
  if (quoted) {
    text.push_back('"');
    text.append(written);
    text.push_back('"');
  } else {
    text.append(written);
  }
}

void AppendRow(std::string& text, std::initializer_list<std::string_view> cells) {
  bool first = true;
  for (const std::string_view cell : cells) {
    if (!first) text.push_back('\t');
    first = false;
    AppendCell(text, cell);
  }
  text.push_back('\n');
}

std::string PlanHeadingAsTabSeparatedText(std::string_view plan_name, int year, int month,
                                          int day) {
  std::string text;
  AppendRow(text, {kPlanNameTitle, plan_name});
  AppendRow(text, {kMadeOnCaption, PrintDate(year, month, day)});
  text.push_back('\n');
  return text;
}

std::string PlanAsTabSeparatedText(const PlanSheet& sheet, std::string_view failure_reason,
                                   bool inputs_changed, std::string_view heading) {
  std::string text;
  if (inputs_changed) {
    // The reason of a failure is of the inputs before the change.
    text.append(kStalePlanMark);
    text.push_back('\n');
  } else if (!failure_reason.empty()) {
    AppendCell(text, std::string(kFailureHeadline) + "：" + std::string(failure_reason));
    text.push_back('\n');
  }
  text.append(heading);
  text.append(kPlanTitle);
  text.push_back('\n');
  text.append(kAmountUnitLine);
  text.append("\n\n");
  AppendSummaryBlock(text, sheet, kSummaryBlocks[0]);
  AppendSummaryBlock(text, sheet, kSummaryBlocks[1]);
  AppendIncome(text, sheet);
  for (std::size_t block = 2; block < kSummaryBlocks.size(); ++block) {
    AppendSummaryBlock(text, sheet, kSummaryBlocks[block]);
  }
  AppendPlanTable(text, sheet);
  return text;
}

}  // namespace plan
