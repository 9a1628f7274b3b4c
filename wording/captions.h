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

// The caption labels Label1(i), by their index; indices missing here (16,
// 42, 47 to 49) have no label.
inline constexpr auto kLabel1Captions = std::to_array<std::pair<int, std::string_view>>({
    {0, kPlanTitle},
    // Building cost block
    {11, "基本データ"},
    {10, "建築費"},
    {9, "付帯工事"},
    {8, "諸経費"},
    {2, "建築費総費用合計"},
    // Unit rent block
    {26, "1室家賃設定"},
    {25, "家 　賃"},  // an ordinary and an ideographic space
    {24, "共益費"},
    {22, "駐車場"},
    {17, "世帯数"},
    // Income block
    {7, "月額収入"},
    {12, "年間収入"},
    {6, "家賃収入"},
    {5, "共益費"},
    {4, "駐車場"},
    {3, "収入合計②"},
    // Fixed-asset tax and management block
    {31, "固定資産税"},
    {44, "土地（時価）"},
    {43, "建物（６０％）"},
    {45, "管理費（修繕費）"},
    // Loan block
    {1, "借入金"},
    {13, "金利（元利均等）"},
    {15, "返済期間"},
    {14, "月返済額①"},
    // Balance block
    {21, "収支計画"},
    {20, "月額収入額②"},
    {19, "月額返済額①"},
    {18, "月間収支合計"},
    {46, "年間収支合計"},
    // Repayment plan table: title, headings, and the years of its rows
    {28, "ぬぴろ返済計画表"},
    {23, "年数"},
    {34, "年間家賃収入"},
    {29, "年間返済額"},
    {33, "固資税・土地"},
    {50, "固資税・建物"},
    {27, "管理費"},
    {32, "年間実収入"},
    {30, "年間収入金合計"},
    {40, "1年目"},
    {39, "3年目"},
    {38, "5年目"},
    {37, "10年目"},
    {36, "20年目"},
    {35, "30年目"},
    // Footer
    {41, "入力単位は万円です/礼金・敷金・都市計画税は入力できません"},
});

// Label2(0) to Label2(3), by their index.
inline constexpr auto kLabel2Captions =
    std::to_array<std::string_view>({"家賃", "％", "坪単価", "坪"});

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
constexpr bool EachInputHasACaption() {
  if (kInputCaptions.size() != kInputFields.size()) return false;
  for (std::size_t i = 0; i < kInputCaptions.size(); ++i) {
    if (kInputCaptions[i].first != kInputFields[i]) return false;
  }
  return true;
}
static_assert(EachInputHasACaption(), "one caption for each input field, in their order");

// The caption label of the input field Text1(input_index).
CaptionRef InputCaption(int input_index);

// The labels of the repayment plan table: the heading of its year column,
// the heading of each column of fields, and the caption of each row by
// its year (「1年目」 to 「30年目」).
inline constexpr int kYearHeadingLabel = 23;
inline constexpr auto kColumnHeadingLabels = std::to_array<std::pair<PlanColumn, int>>({
    {PlanColumn::AnnualIncome, 34},
    {PlanColumn::Repayment, 29},
    {PlanColumn::LandTax, 33},
    {PlanColumn::BuildingTax, 50},
    {PlanColumn::ManagementFee, 27},
    {PlanColumn::NetIncome, 32},
    {PlanColumn::AccumulatedNetIncome, 30},
});
inline constexpr auto kRowCaptionLabels = std::to_array<std::pair<int, int>>({
    {1, 40},
    {3, 39},
    {5, 38},
    {10, 37},
    {20, 36},
    {30, 35},
});

// Each column and each row of the table has its caption, in the table's
// order, so that a column or row can find its caption by its position.
constexpr bool TableCaptionsInTableOrder() {
  if (kColumnHeadingLabels.size() != kPlanColumnFirstFields.size()) return false;
  for (std::size_t c = 0; c < kColumnHeadingLabels.size(); ++c) {
    if (kColumnHeadingLabels[c].first != static_cast<PlanColumn>(c)) return false;
  }
  if (kRowCaptionLabels.size() != kPlanYears.size()) return false;
  for (std::size_t r = 0; r < kRowCaptionLabels.size(); ++r) {
    if (kRowCaptionLabels[r].first != kPlanYears[r]) return false;
  }
  return true;
}
static_assert(TableCaptionsInTableOrder(), "a caption for each column and row of the table");

std::string_view YearHeading();
std::string_view ColumnHeading(int column);
std::string_view RowCaption(int row);

// What the user sees beside a field: "建築費" for Text1(1), "家賃収入 月額収入"
// for Lbl(2), "10年目 年間実収入" for Lbl(53) (row and column headings).
std::string FieldCaption(FieldRef field);

}  // namespace plan
