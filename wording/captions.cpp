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
  std::optional<CaptionRef> heading;
};
const std::array<ResultCaption, kFirstPlanTableField> kSummaryCaptions = {{
    {L1(0), std::nullopt},  // Lbl(0) has no field
    {L1(2), std::nullopt},  {L1(6), L1(7)},         {L1(5), L1(7)},         {L1(4), L1(7)},
    {L1(3), L1(7)},         {L1(6), L1(12)},        {L1(5), L1(12)},        {L1(4), L1(12)},
    {L1(3), L1(12)},        {L1(31), L1(44)},       {L1(43), std::nullopt}, {L1(31), L1(43)},
    {L1(45), L2(0)},        {L1(45), std::nullopt}, {L1(14), std::nullopt}, {L1(20), std::nullopt},
    {L1(19), std::nullopt}, {L1(18), std::nullopt}, {L1(46), std::nullopt},
}};

std::string Joined(std::string_view first, std::string_view second) {
  std::string caption(first);
  caption.push_back(' ');
  caption.append(second);
  return caption;
}

}  // namespace

std::string_view CaptionText(CaptionRef caption) {
  if (caption.array == CaptionArray::Label2) {
    const auto index = static_cast<std::size_t>(caption.index);
    return index < kLabel2Captions.size() ? kLabel2Captions[index] : std::string_view();
  }
  for (const auto& [index, text] : kLabel1Captions) {
    if (index == caption.index) return text;
  }
  return {};
}

std::string CaptionName(CaptionRef caption) {
  const char* const array = caption.array == CaptionArray::Label1 ? "Label1(" : "Label2(";
  return array + std::to_string(caption.index) + ")";
}

std::string_view YearHeading() { return CaptionText(L1(kYearHeadingLabel)); }
std::string_view ColumnHeading(int column) {
  return CaptionText(L1(kColumnHeadingLabels.at(static_cast<std::size_t>(column))));
}
std::string_view RowCaption(int row) {
  return CaptionText(L1(kRowCaptionLabels.at(static_cast<std::size_t>(row))));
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
  if (field.index < kFirstPlanTableField) {
    const ResultCaption& caption = kSummaryCaptions[static_cast<std::size_t>(field.index)];
    if (!caption.heading) return std::string(CaptionText(caption.row));
    return Joined(CaptionText(caption.row), CaptionText(*caption.heading));
  }
  const int offset = field.index - kFirstPlanTableField;
  return Joined(RowCaption(offset % kPlanRowCount), ColumnHeading(offset / kPlanRowCount));
}

}  // namespace plan
