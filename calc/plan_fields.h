#pragma once

#include <array>
#include <string>

namespace plan {

// The thirteen input fields Text1(i) that the user fills in; the other
// indices up to 27 have no field.
inline constexpr std::array<int, 13> kInputFields = {1, 2, 3, 5, 6, 7, 8, 17, 18, 23, 25, 26, 27};
inline constexpr int kLastInputField = 27;

// The result fields Lbl(1) to Lbl(61) that the calculation writes.
inline constexpr int kResultFieldCount = 61;

// The repayment plan table: six rows, for the years 1, 3, 5, 10, 20 and 30,
// and seven columns whose fields are Lbl(first + row): annual income,
// repayment, land tax, building tax, management fee, net income and the
// accumulated net income.
inline constexpr int kPlanRowCount = 6;
inline constexpr int kPlanColumnCount = 7;
inline constexpr std::array<int, kPlanColumnCount> kPlanColumnFirstFields = {20, 26, 32, 38,
                                                                             44, 50, 56};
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

}  // namespace plan
