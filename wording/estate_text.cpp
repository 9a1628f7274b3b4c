#include "estate_text.h"

#include "number_range_text.h"
#include "projection_text.h"
#include "text_template.h"

namespace plan {

std::string_view EstateInputCaption(EstateInput input) {
  switch (input) {
    case EstateInput::OtherAssets:
      return "その他の財産（万円）";
    case EstateInput::Spouse:
      return "配偶者";
    case EstateInput::Children:
      return "子の数";
    case EstateInput::RoadPriceRatio:
      return "路線価の割合（時価に対する％）";
    case EstateInput::LeaseholdRatio:
      return "借地権割合（％）";
    case EstateInput::LetRatio:
      return "賃貸割合（％）";
    case EstateInput::SmallLotRelief:
      return "小規模宅地等の特例（貸付事業用）";
  }
  return {};
}

std::string_view EstateInputUnit(EstateInput input) {
  switch (input) {
    case EstateInput::OtherAssets:
      return "万円";
    case EstateInput::Children:
      return "人";
    case EstateInput::RoadPriceRatio:
    case EstateInput::LeaseholdRatio:
    case EstateInput::LetRatio:
      return "％";
    case EstateInput::Spouse:
    case EstateInput::SmallLotRelief:
      return {};
  }
  return {};
}

std::string EstateYearCaption(int year) {
  if (year == 0) return "完成時";
  return FillTemplate("{1}年目", {std::to_string(year)});
}

std::string EstateFailureMessage(const EstateFailure& failure, const PlanSheet& sheet,
                                 const EstateInputTexts& inputs) {
  switch (failure.stop) {
    case EstateStop::kInputNotANumber:
    case EstateStop::kInputOutOfRange:
      return RefusedNumberMessage(EstateInputCaption(failure.input), RangeOf(failure.input),
                                  inputs[EstateInputPosition(failure.input)]);
    case EstateStop::kNoHeirs:
      return "相続人がいないため試算できません。「配偶者」を 1 にするか、「子の数」を 1 以上に"
             "してください。";
    case EstateStop::kSheetUnreadable:
      return SheetFieldUnreadableMessage(failure.field, sheet, kEstateTitle);
  }
  return {};
}

}  // namespace plan
