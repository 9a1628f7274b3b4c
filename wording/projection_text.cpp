#include "projection_text.h"

#include "calc/number_text.h"
#include "calc/plan_indicators.h"
#include "captions.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {

std::string_view AssumptionCaption(Assumption assumption) {
  switch (assumption) {
    case Assumption::Years:
      return "試算期間";
    case Assumption::Vacancy:
      return "空室率";
    case Assumption::RentDecline:
      return "家賃下落率（年）";
    case Assumption::MajorRepair:
      return "大規模修繕費";
    case Assumption::MajorRepairCycle:
      return "大規模修繕の周期";
    case Assumption::UsefulLife:
      return "耐用年数";
    case Assumption::TaxRate:
      return "所得税・住民税率";
  }
  return {};
}

std::string_view AssumptionUnit(Assumption assumption) {
  switch (assumption) {
    case Assumption::Years:
    case Assumption::MajorRepairCycle:
    case Assumption::UsefulLife:
      return "年";
    case Assumption::Vacancy:
    case Assumption::RentDecline:
    case Assumption::TaxRate:
      return "％";
    case Assumption::MajorRepair:
      return "万円";
  }
  return {};
}

std::string AssumptionRangePhrase(Assumption assumption) {
  const AssumptionRange range = RangeOf(assumption);
  const std::string lowest = range.lowest ? GeneralNumberText(*range.lowest) : std::string();
  const std::string highest = range.highest ? GeneralNumberText(*range.highest) : std::string();
  if (range.whole) return FillTemplate("{1} から {2} までの整数", {lowest, highest});
  if (!range.highest) return FillTemplate("{1} 以上の数", {lowest});
  return FillTemplate(
      range.lowest_allowed
          ? (range.highest_allowed ? "{1} 以上 {2} 以下の数" : "{1} 以上 {2} 未満の数")
          : (range.highest_allowed ? "{1} より大きく {2} 以下の数" : "{1} より大きく {2} 未満の数"),
      {lowest, highest});
}

std::string_view ProjectionColumnCaption(ProjectionColumn column) {
  switch (column) {
    case ProjectionColumn::Income:
      return "収入";
    case ProjectionColumn::Fee:
      return "管理費";
    case ProjectionColumn::LandTax:
      return "固資税・土地";
    case ProjectionColumn::BuildingTax:
      return "固資税・建物";
    case ProjectionColumn::MajorRepair:
      return "大規模修繕";
    case ProjectionColumn::Repayment:
      return "返済額";
    case ProjectionColumn::Interest:
      return "利息";
    case ProjectionColumn::Principal:
      return "元金";
    case ProjectionColumn::CashFlow:
      return "税引前CF";
    case ProjectionColumn::Depreciation:
      return "減価償却";
    case ProjectionColumn::TaxableIncome:
      return "不動産所得";
    case ProjectionColumn::IncomeTax:
      return "所得税等";
    case ProjectionColumn::AfterTaxCashFlow:
      return "税引後CF";
    case ProjectionColumn::Cumulative:
      return "累計";
    case ProjectionColumn::LoanBalance:
      return "借入残高";
  }
  return {};
}

std::string ProjectionYearText(std::optional<double> year) {
  return year ? GeneralNumberText(*year) : std::string(kNoValueText);
}

std::string ProjectionYearCaption(std::optional<double> year) {
  return year ? FillTemplate("{1}年目", {GeneralNumberText(*year)}) : std::string(kNoValueText);
}

std::string ProjectionFigureShown(double value) {
  return ProjectionFigureText(value).value_or(std::string(kNoValueText));
}

std::string ProjectionFailureMessage(const ProjectionFailure& failure, const PlanSheet& sheet,
                                     const AssumptionTexts& assumptions) {
  switch (failure.stop) {
    case ProjectionStop::kAssumptionNotANumber:
    case ProjectionStop::kAssumptionOutOfRange: {
      const std::string& typed = assumptions[AssumptionPosition(failure.assumption)];
      const std::string shown =
          typed.empty() ? std::string("空欄です") : "入力：「" + QuoteForMessage(typed) + "」";
      return FillTemplate("「{1}」には {2}を入力してください（{3}）。",
                          {AssumptionCaption(failure.assumption),
                           AssumptionRangePhrase(failure.assumption), shown});
    }
    case ProjectionStop::kInputUnreadable:
    case ProjectionStop::kResultUnreadable: {
      const FieldRef field{
          failure.stop == ProjectionStop::kInputUnreadable ? FieldArray::Text1 : FieldArray::Lbl,
          failure.field};
      return FillTemplate(
          "「{1}」の「{2}」を数値として読み取れないため、長期収支を計算できません。",
          {FieldCaption(field), QuoteForMessage(FieldText(sheet, field))});
    }
    case ProjectionStop::kMonthsNotWhole:
      return FillTemplate(
          "長期収支は借入金を月ごとに返済して計算するため、「{1}」は 12 倍すると 1 以上の整数"
          "（月数）になる年数にしてください（入力：「{2}」）。",
          {FieldCaption({FieldArray::Text1, kRepaymentYears}),
           QuoteForMessage(sheet.InputText(kRepaymentYears))});
  }
  return {};
}

}  // namespace plan
