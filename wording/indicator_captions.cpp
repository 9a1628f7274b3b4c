/*
 * Words the investment figures and the stress table's captions and tooltips. The indicator
 * functions map an enumerator to fixed text, whose views stay valid for the whole run, while the
 * stress functions fill numbers into templates and return new strings. A stress cell that failed
 * takes its reason from FailureReason.
 */
#include "indicator_captions.h"

#include "failure_message.h"
#include "text_template.h"

namespace plan {

std::string_view IndicatorCaption(Indicator indicator) {
  // There is no default case, so a compiler that checks enum switches can report an indicator
  // added without a caption; the empty view after the switch serves values outside the enum.
  switch (indicator) {
    case Indicator::GrossYield:
      return "表面利回り";
    case Indicator::NetYieldYears1to3:
      return "実質利回り（1〜3年目）";
    case Indicator::NetYieldFromYear4:
      return "実質利回り（4年目以降）";
    case Indicator::RepaymentRatio:
      return "返済比率";
    case Indicator::DebtServiceCoverage:
      return "返済余裕率（DSCR）";
    case Indicator::BreakEvenOccupancy:
      return "損益分岐入居率";
    case Indicator::OwnFunds:
      return "自己資金";
  }
  return {};
}

std::string_view IndicatorUnit(Indicator indicator) {
  return indicator == Indicator::OwnFunds ? "万円" : "";
}

std::string_view IndicatorExplanation(Indicator indicator) {
  switch (indicator) {
    case Indicator::GrossYield:
      return "年間の収入合計②を建築費総費用合計で割った割合です。税・管理費・返済を引く前の利回りで"
             "す。";
    case Indicator::NetYieldYears1to3:
      return "1〜3年目の年間家賃収入から固定資産税（土地・建物）と管理費を引いた額を、"
             "建築費総費用合計で割った割合です。";
    case Indicator::NetYieldFromYear4:
      return "4年目以降（建物の固定資産税の軽減がなくなった後）の年間家賃収入から固定資産税（土地・"
             "建物）と"
             "管理費を引いた額を、建築費総費用合計で割った割合です。";
    case Indicator::RepaymentRatio:
      return "年間返済額を年間家賃収入で割った割合です。";
    case Indicator::DebtServiceCoverage:
      return "4年目以降の年間家賃収入から固定資産税（土地・建物）と管理費を引いた額が、年間返済額の"
             "何倍かを"
             "示します。1 を下回ると、収入で返済をまかなえません。";
    // The fee is a share of the rent and shrinks with occupancy, so it comes off the divisor.
    // Repayment 60, property tax 10, rent 105 and fee 5 give 70 ÷ 100 = 70%, at which 73.5 − 3.5 −
    // 60 − 10 leaves 0.
    case Indicator::BreakEvenOccupancy:
      return "4年目以降の年間返済額と固定資産税（土地・建物）を、管理費を引いた年間家賃収入で割った"
             "割合です。"
             "入居率がこれを下回ると年間実収入が赤字になります。";
    case Indicator::OwnFunds:
      return "建築費総費用合計から借入金を引いた、自分で用意する資金です（万円）。";
  }
  return {};
}

std::string StressOccupancyCaption(int occupancy) {
  return FillTemplate("入居率 {1}%", {std::to_string(occupancy)});
}

std::string StressRateRiseCaption(int rate_rise) {
  return FillTemplate("金利 +{1}%", {std::to_string(rate_rise)});
}

std::string StressCellExplanation(const StressCell& cell) {
  const std::string occupancy = std::to_string(cell.occupancy);
  const std::string rate_rise = std::to_string(cell.rate_rise);
  if (!cell.failure) {
    return FillTemplate("入居率 {1}%・金利 +{2}% のときの、4年目以降の年間実収入（万円）です。",
                        {occupancy, rate_rise});
  }
  // FailureReason needs the sheet as it stood at the failure; without one, {3} stays empty and the
  // text ends after 「計算できません。」.
  const std::string reason =
      cell.failed_sheet ? FailureReason(*cell.failure, *cell.failed_sheet) : std::string();
  return FillTemplate("入居率 {1}%・金利 +{2}% の計画は計算できません。{3}",
                      {occupancy, rate_rise, reason});
}

std::string WithWholeFigure(std::string_view explanation, std::string_view whole_figure) {
  return FillTemplate(
      "{1}\n枠に収まらないため、数値の途中を「…」で省いています。数値の全体は次のとおりです。\n{2}",
      {explanation, whole_figure});
}

}  // namespace plan
