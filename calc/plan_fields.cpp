#include "plan_fields.h"

#include <algorithm>
#include <cassert>

namespace plan {
namespace {

std::string_view InputCaption(int index) {
  switch (index) {
    case 1:
      return "建築費";
    case 2:
      return "付帯工事";
    case 3:
      return "諸経費";
    case 5:
      return "家 　賃";  // an ordinary and an ideographic space
    case 6:
      return "共益費";
    case 7:
      return "駐車場";
    case 8:
      return "世帯数";
    case 17:
      return "坪";
    case 18:
      return "坪単価";
    case 23:
      return "％";
    case 25:
      return "借入金";
    case 26:
      return "金利（元利均等）";
    case 27:
      return "返済期間";
    default:
      return "";
  }
}

// The summary blocks: Lbl(1) to Lbl(19).
constexpr std::array<std::string_view, kFirstPlanTableField> kSummaryCaptions = {
    "",
    "建築費総費用合計",
    "家賃収入 月額収入",
    "共益費 月額収入",
    "駐車場 月額収入",
    "収入合計② 月額収入",
    "家賃収入 年間収入",
    "共益費 年間収入",
    "駐車場 年間収入",
    "収入合計② 年間収入",
    "固定資産税 土地（時価）",
    "建物（６０％）",
    "固定資産税 建物（６０％）",
    "管理費（修繕費） 家賃",
    "管理費（修繕費）",
    "月返済額①",
    "月額収入額②",
    "月額返済額①",
    "月間収支合計",
    "年間収支合計",
};

std::string ResultCaption(int index) {
  if (index < kFirstPlanTableField) return std::string(kSummaryCaptions[index]);
  const int offset = index - kFirstPlanTableField;
  const int column = offset / kPlanRowCount;
  const int row = offset % kPlanRowCount;
  std::string caption(kPlanYears[row]);
  caption.push_back(' ');
  caption.append(kPlanColumns[column].heading);
  return caption;
}

}  // namespace

bool IsInputField(int index) {
  return std::find(kInputFields.begin(), kInputFields.end(), index) != kInputFields.end();
}

bool IsResultField(int index) { return index >= 1 && index <= kResultFieldCount; }

std::string FieldName(FieldRef field) {
  const char* const array = field.array == FieldArray::Text1 ? "Text1(" : "Lbl(";
  return array + std::to_string(field.index) + ")";
}

std::string FieldCaption(FieldRef field) {
  if (field.array == FieldArray::Text1) {
    assert(IsInputField(field.index));
    return std::string(InputCaption(field.index));
  }
  assert(IsResultField(field.index));
  return ResultCaption(field.index);
}

}  // namespace plan
