#include "input_units.h"

#include <array>
#include <utility>

#include "calc/number_text.h"
#include "calc/plan_fields.h"

namespace plan {
namespace {

constexpr std::string_view kTenThousandYen = "万円";

// Each input field with its unit, in the order of kInputFields.
constexpr auto kInputUnits = std::to_array<std::pair<int, std::string_view>>({
    {1, kTenThousandYen},   // 建築費
    {2, kTenThousandYen},   // 付帯工事
    {3, kTenThousandYen},   // 諸経費
    {5, kTenThousandYen},   // 家賃 of one unit, a month
    {6, kTenThousandYen},   // 共益費
    {7, kTenThousandYen},   // 駐車場
    {8, "世帯"},            // 世帯数
    {17, "坪"},             // the land area
    {18, kTenThousandYen},  // 坪単価
    {23, "％"},             // the management fee rate
    {25, kTenThousandYen},  // 借入金
    {26, "％"},             // 金利
    {27, "年"},             // 返済期間
});
static_assert(kInputUnits.size() == kInputFields.size(), "every input field has its unit");

// Longer units first, so that 「万円」 is taken whole, not as 「円」.
constexpr auto kUnitsTyped =
    std::to_array<std::string_view>({"万円", "千円", "円", "万", "％", "%", "ヶ月", "か月", "カ月",
                                     "年", "坪", "世帯", "戸", "室"});

// The blanks a number may be typed with, which ParseNumber also ignores.
constexpr auto kBlanks = std::to_array<std::string_view>({" ", "\u3000", "\u00A0"});

std::string_view WithoutTrailingBlanks(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

}  // namespace

std::string_view InputUnit(int index) {
  for (const auto& [field, unit] : kInputUnits) {
    if (field == index) return unit;
  }
  return {};
}

bool IsNumberWithUnit(std::string_view text) {
  const std::string_view trimmed = WithoutTrailingBlanks(text);
  for (const std::string_view unit : kUnitsTyped) {
    if (trimmed.size() > unit.size() && trimmed.ends_with(unit)) {
      return ParseNumber(trimmed.substr(0, trimmed.size() - unit.size())).ok();
    }
  }
  return false;
}

}  // namespace plan
