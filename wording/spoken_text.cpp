#include "spoken_text.h"

#include <array>
#include <utility>

#include "calc/plan_fields.h"
#include "captions.h"
#include "failure_message.h"
#include "input_units.h"
#include "text_template.h"

namespace plan {
namespace {

// The inputs whose caption is a unit or a bare word of the land and
// management blocks.
constexpr auto kOwnNames = std::to_array<std::pair<int, std::string_view>>({
    {kRentPerUnit, "家賃"},  // captioned 「家 　賃」, spaced out to line up with its neighbours
    {kLandArea, "土地 坪数"},
    {kLandPricePerTsubo, "土地 坪単価"},
    {kManagementFeeRate, "管理費率"},
});

}  // namespace

std::string InputName(int index) {
  for (const auto& [input, name] : kOwnNames) {
    if (input == index) return std::string(name);
  }
  return FieldCaption({FieldArray::Text1, index});
}

std::string ShortInputName(int index) {
  const std::string name = InputName(index);
  return name.substr(0, name.find("（"));
}

std::string InputDescription(int index) { return FillTemplate("単位：{1}", {InputUnit(index)}); }

std::string CalculatedAnnouncement(std::string_view annual_balance,
                                   std::string_view year30_accumulated) {
  return FillTemplate("計算しました。{1} {2}、{3} {4}",
                      {FieldCaption({FieldArray::Lbl, kAnnualBalance}), annual_balance,
                       FieldCaption({FieldArray::Lbl, kYear30Accumulated}), year30_accumulated});
}

std::string FailedAnnouncement(std::string_view reason) {
  return FillTemplate("{1}。{2}", {kFailureHeadline, reason});
}

}  // namespace plan
