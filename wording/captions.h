#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "calc/plan_fields.h"

namespace plan {

// Every caption the plan sheet is shown with. The window's caption labels
// Label1(i) and Label2(i) carry them, and each field's caption is made of
// the labels beside it, so that one change here reaches the window, the
// screen reader, the failure messages, the copied and the printed plan.

inline constexpr std::string_view kPlanTitle = "ぬぴろアパート収支計画表";
inline constexpr std::string_view kLegendNote = "ピンクの処は必ず入力してください";
inline constexpr std::string_view kHalvingNote = "３年間１/２";
inline constexpr std::string_view kCalculateCaption = "計算";

// The caption label arrays: Label1 (captions, headings and notes) and
// Label2 (the small unit captions inside the tax and fee block).
enum class CaptionArray { Label1, Label2 };

struct CaptionRef {
  CaptionArray array;
  int index;

  friend bool operator==(const CaptionRef&, const CaptionRef&) = default;
};

// The text of a caption label; empty for an index that has no label.
std::string_view CaptionText(CaptionRef caption);

// "Label1(28)", "Label2(3)".
std::string CaptionName(CaptionRef caption);

// The label beside each input field Text1(i), its caption.
inline constexpr auto kInputCaptions = std::to_array<std::pair<int, CaptionRef>>({
    {1, {CaptionArray::Label1, 10}},
    {2, {CaptionArray::Label1, 9}},
    {3, {CaptionArray::Label1, 8}},
    {5, {CaptionArray::Label1, 25}},
    {6, {CaptionArray::Label1, 24}},
    {7, {CaptionArray::Label1, 22}},
    {8, {CaptionArray::Label1, 17}},
    {17, {CaptionArray::Label2, 3}},
    {18, {CaptionArray::Label2, 2}},
    {23, {CaptionArray::Label2, 1}},
    {25, {CaptionArray::Label1, 1}},
    {26, {CaptionArray::Label1, 13}},
    {27, {CaptionArray::Label1, 15}},
});
static_assert(kInputCaptions.size() == kInputFields.size(), "one caption for each input field");

// The caption label of the input field Text1(input_index).
CaptionRef InputCaption(int input_index);

// The labels of the repayment plan table: the heading of its year column,
// the headings of its seven field columns (in the order of kPlanColumns)
// and the captions of its six rows (1年目 to 30年目).
inline constexpr int kYearHeadingLabel = 23;
inline constexpr std::array<int, kPlanColumnCount> kColumnHeadingLabels = {34, 29, 33, 50,
                                                                           27, 32, 30};
inline constexpr std::array<int, kPlanRowCount> kRowCaptionLabels = {40, 39, 38, 37, 36, 35};

std::string_view YearHeading();
std::string_view ColumnHeading(int column);
std::string_view RowCaption(int row);

// What the user sees beside a field: "建築費" for Text1(1), "家賃収入 月額収入"
// for Lbl(2), "10年目 年間実収入" for Lbl(53) (row and column headings).
std::string FieldCaption(FieldRef field);

}  // namespace plan
