/*
 * Turns references to captions, and numbers of fields, into the words that name them. A caption is
 * found by its array and index. A field is first led to its caption: an input through the input
 * table, a summary result through the table below, and a cell of the repayment plan by arithmetic
 * on its number. Most of these functions end in CaptionText(), which answers an unknown index with
 * an empty text.
 */
#include "captions.h"

#include <cassert>
#include <optional>
#include <utility>

namespace plan {
namespace {

constexpr CaptionRef L1(int index) { return {CaptionArray::Label1, index}; }
constexpr CaptionRef L2(int index) { return {CaptionArray::Label2, index}; }

// The summary results Lbl(1) to Lbl(19): the caption of the field's row,
// then the column or block heading when the row caption alone is ambiguous
// ("家賃収入 月額収入", "固定資産税 土地（時価）").
struct ResultCaption {
  CaptionRef row;
  // Without a heading, FieldCaption() returns the row caption alone, with no blank after it.
  std::optional<CaptionRef> heading;
};
// Keyed by the result field's number; the lookups compare keys, so the order of the entries is
// free.
constexpr auto kSummaryCaptions = std::to_array<std::pair<int, ResultCaption>>({
    {kTotalBuildingCost, {L1(2), std::nullopt}},
    {kMonthlyRent, {L1(6), L1(7)}},
    {kMonthlyCharges, {L1(5), L1(7)}},
    {kMonthlyParking, {L1(4), L1(7)}},
    {kMonthlyIncome, {L1(3), L1(7)}},
    {kAnnualRent, {L1(6), L1(12)}},
    {kAnnualCharges, {L1(5), L1(12)}},
    {kAnnualParking, {L1(4), L1(12)}},
    {kAnnualIncome, {L1(3), L1(12)}},
    {kLandTax, {L1(31), L1(44)}},
    {kBuildingValue, {L1(43), std::nullopt}},
    {kHalvedBuildingTax, {L1(31), L1(43)}},
    {kManagementFeeBase, {L1(45), L2(0)}},
    {kManagementFee, {L1(45), std::nullopt}},
    {kMonthlyRepayment, {L1(14), std::nullopt}},
    {kBalanceIncome, {L1(20), std::nullopt}},
    {kBalanceRepayment, {L1(19), std::nullopt}},
    {kMonthlyBalance, {L1(18), std::nullopt}},
    {kAnnualBalance, {L1(46), std::nullopt}},
});

// One caption for each summary result, Lbl(1) up to the table.
constexpr bool EachSummaryResultHasACaption() {
  // The size check and the count below work together: with as many entries as fields and each
  // field found exactly once, no entry can be a duplicate or lie outside the range.
  if (kSummaryCaptions.size() != static_cast<std::size_t>(kFirstPlanTableField - 1)) return false;
  for (int field = 1; field < kFirstPlanTableField; ++field) {
    int captions = 0;
    for (const auto& [index, caption] : kSummaryCaptions) captions += index == field ? 1 : 0;
    if (captions != 1) return false;
  }
  return true;
}
static_assert(EachSummaryResultHasACaption(), "a caption for each summary result");

std::string Joined(std::string_view first, std::string_view second) {
  std::string caption(first);
  caption.push_back(' ');
  caption.append(second);
  return caption;
}

}  // namespace

std::string_view CaptionText(CaptionRef caption) {
  if (caption.array == CaptionArray::Label2) {
    // A negative index becomes a huge number in this cast, so the single comparison below refuses
    // it too.
    const auto index = static_cast<std::size_t>(caption.index);
    return index < kLabel2Captions.size() ? kLabel2Captions[index] : std::string_view();
  }
  // Label1 captions carry their index with them, so they are searched by it, not taken by
  // position.
  for (const auto& [index, text] : kLabel1Captions) {
    if (index == caption.index) return text;
  }
  return {};
}

// The reference itself as text, not its caption: L1(7) gives "Label1(7)".
std::string CaptionName(CaptionRef caption) {
  const char* const array = caption.array == CaptionArray::Label1 ? "Label1(" : "Label2(";
  return array + std::to_string(caption.index) + ")";
}

std::string_view YearHeading() { return CaptionText(L1(kYearHeadingLabel)); }
std::string_view ColumnHeading(int column) {
  // The column is a position counted from 0; the second part of the entry is the Label1 index of
  // its heading.
  return CaptionText(L1(kColumnHeadingLabels.at(static_cast<std::size_t>(column)).second));
}
std::string_view RowCaption(int row) {
  return CaptionText(L1(kRowCaptionLabels.at(static_cast<std::size_t>(row)).second));
}

CaptionRef InputCaption(int input_index) {
  for (const auto& [index, caption] : kInputCaptions) {
    if (index == input_index) return caption;
  }
  assert(false && "not an input field");
  return {};
}

std::string FieldCaption(FieldRef field) {
  if (field.array == FieldArray::Text1) {
    return std::string(CaptionText(InputCaption(field.index)));
  }
  assert(IsResultField(field.index));
  for (const auto& [index, caption] : kSummaryCaptions) {
    if (index != field.index) continue;
    if (!caption.heading) return std::string(CaptionText(caption.row));
    return Joined(CaptionText(caption.row), CaptionText(*caption.heading));
  }
  // A cell of the repayment plan table: its row's year and its column.
  for (int column = 0; column < kPlanColumnCount; ++column) {
    // A column's cells have consecutive numbers from its first field, so the difference is the
    // row. If a column began at 40, field 43 would be its row 3. A negative difference, or one of
    // kPlanRowCount or more, means the field is not in this column and the next one is tried.
    const int row = field.index - kPlanColumnFirstFields[static_cast<std::size_t>(column)];
    if (row >= 0 && row < kPlanRowCount) return Joined(RowCaption(row), ColumnHeading(column));
  }
  assert(false && "not a result field");
  return {};
}

}  // namespace plan
