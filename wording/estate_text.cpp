#include "estate_text.h"

#include <utility>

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

std::string EstateFigureShown(double value) { return ProjectionFigureShown(value); }

std::string EstateAsTabSeparatedText(const EstateInputTexts& inputs, const EstateOutcome& outcome,
                                     const PlanSheet& sheet) {
  std::string text = "\n";
  text.append(kEstateTitle).append("\n");
  for (const EstateInput input : kEstateInputs) {
    text.append(EstateInputCaption(input)).append("\t");
    text.append(inputs[EstateInputPosition(input)]).append("\n");
  }
  if (const auto* failure = std::get_if<EstateFailure>(&outcome)) {
    return text.append(EstateFailureMessage(*failure, sheet, inputs)).append("\n");
  }
  const InheritanceEstimate& estimate = std::get<InheritanceEstimate>(outcome);
  const std::pair<std::string_view, double> values[] = {
      {kLandValueLetCaption, estimate.land_value_let},
      {kBuildingValueLetCaption, estimate.building_value_let},
      {kEstateWithoutCaption, estimate.estate_without},
      {kTaxWithoutCaption, estimate.tax_without},
  };
  for (const auto& [caption, value] : values)
    text.append(caption).append("\t").append(EstateFigureShown(value)).append("\n");
  text.append("\n").append(kProjectionYearHeading);
  for (const std::string_view caption :
       {kCashCaption, kDebtCaption, kEstateWithCaption, kTaxWithCaption, kTaxSavedCaption})
    text.append("\t").append(caption);
  text.append("\n");
  for (const EstateYear& year : estimate.years) {
    text.append(EstateYearCaption(year.year));
    for (const double value :
         {year.cash, year.debt, year.estate_with, year.tax_with, year.tax_saved})
      text.append("\t").append(EstateFigureShown(value));
    text.append("\n");
  }
  return text.append(kEstateSimplifications).append("\n");
}

}  // namespace plan
