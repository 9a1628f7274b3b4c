#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plan {

// The thirteen input fields Text1(i) that the user fills in; the other
// indices up to 27 have no field.
inline constexpr std::array<int, 13> kInputFields = {1, 2, 3, 5, 6, 7, 8, 17, 18, 23, 25, 26, 27};
inline constexpr int kLastInputField = 27;

// The result fields Lbl(1) to Lbl(61) that the calculation writes.
inline constexpr int kResultFieldCount = 61;

// The repayment plan table: six rows for these years, seven columns whose
// fields are Lbl(first + row).
inline constexpr int kPlanRowCount = 6;
inline constexpr std::string_view kPlanYearHeading = "年数";
inline constexpr std::array<std::string_view, kPlanRowCount> kPlanYears = {
    "1年目", "3年目", "5年目", "10年目", "20年目", "30年目"};

struct PlanColumn {
  int first_field;
  std::string_view heading;
};
inline constexpr std::array<PlanColumn, 7> kPlanColumns = {{
    {20, "年間家賃収入"},
    {26, "年間返済額"},
    {32, "固資税・土地"},
    {38, "固資税・建物"},
    {44, "管理費"},
    {50, "年間実収入"},
    {56, "年間収入金合計"},
}};
inline constexpr int kFirstPlanTableField = 20;

bool IsInputField(int index);
bool IsResultField(int index);

// The two control arrays whose texts the calculation works on.
enum class FieldArray { Text1, Lbl };

struct FieldRef {
  FieldArray array;
  int index;

  friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

// "Text1(5)", "Lbl(26)".
std::string FieldName(FieldRef field);

// What the user sees beside a field: "建築費" for Text1(1), "家賃収入 月額収入"
// for Lbl(2), "10年目 年間実収入" for Lbl(53) (row and column headings).
std::string FieldCaption(FieldRef field);

}  // namespace plan
