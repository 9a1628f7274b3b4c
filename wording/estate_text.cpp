/*
 * Puts the inheritance-tax estimate into words: captions, the help section, refusal messages, the
 * explanation of a negative saving, and the tab-separated block of the copied plan. Captions,
 * units and meanings are looked up by an input's position among the further inputs, while typed
 * texts are looked up by its position among the estate inputs alone. An outcome holds either a
 * failure, which becomes one message, or an estimate, which becomes rows of figures. Figures pass
 * through EstateFigureShown, and the test for a negative saving reads that same shown text.
 */
#include "estate_text.h"

#include <utility>

#include "further_input_captions.h"
#include "number_range_text.h"
#include "plan_text.h"
#include "projection_text.h"
#include "text_template.h"

namespace plan {

std::string_view EstateInputCaption(EstateInput input) {
  return FurtherInputCaption(FurtherInputPosition(input));
}

std::string_view EstateInputCheckCaption(EstateInput input) {
  return FurtherInputFieldCaption(FurtherInputPosition(input));
}

std::string_view EstateInputUnit(EstateInput input) {
  return FurtherInputWordsAt(FurtherInputPosition(input)).unit;
}

// The input list is built from kEstateInputs, so captions, meanings and initial values follow
// their definitions. The rules under 「計算」 are fixed text: a rate, limit or rounding changed in the
// calculation has to be changed here by hand as well.
std::string EstateHelpText() {
  std::string text;
  text.append("■ ").append(kEstateTitle).append("\n");
  text.append(
      "賃貸アパートを建てると、土地は貸家建付地、建物は貸家として評価が下がり、借入金は"
      "債務として差し引かれます。返済が進み、家賃の収支が現預金として積み上がると、財産は"
      "また増えていきます。この窓は、その両方を計画表の数値から試算します。金額の単位は万円"
      "です。\n");
  text.append("入力：\n");
  for (const EstateInput input : kEstateInputs) {
    const std::size_t position = FurtherInputPosition(input);
    text.append("・「")
        .append(FurtherInputFieldCaption(position))
        .append("」：")
        .append(FurtherInputWordsAt(position).meaning);
    if (KindOf(input) == FurtherInputKind::kYesNo) {
      // Files and plan-calc write the choice as a number.
      text.append("（計画ファイルと plan-calc では ")
          .append(EstateInputKey(input))
          .append("=1、外すと 0。初期値 ")
          .append(EstateInputDefaultText(input))
          .append("）\n");
    } else {
      text.append("（初期値 ").append(EstateInputDefaultText(input)).append("）\n");
    }
  }
  text.append(
      "計算：\n"
      "・更地としての土地 ＝ 坪数 × 坪単価 × 路線価の割合 ÷ 100\n"
      "・「土地の評価額（貸家建付地）」＝ 更地 ×（1 − 借地権割合 × 借家権割合 30 % × 賃貸割合）\n"
      "・「特例の減額」（小規模宅地等の特例）＝ 土地の評価額 × 200 ㎡ までの割合（200 ÷ 土地の"
      "㎡、1 坪 ＝ 400/121 ㎡、1 まで）× 50 %。特例を使い、坪数が 0 より大きいとき、完成から 3 "
      "年を超えた時点について差し引きます。相続開始前 3 年以内に新たに貸し付けた土地は特例の"
      "対象外だからです。ただし、相続開始前 3 年を超えて事業的規模で貸付けをしていれば、完成時"
      "から差し引きます\n"
      "・「建物の評価額（貸家）」＝ 建築費 × 60 %（計画表の「建物（６０％）」）×（1 − 30 % × "
      "賃貸割合）\n"
      "・「評価額（建物）」：令和8年度税制改正により、令和9年（2027年）1月1日以後の相続では、"
      "相続開始前 5 年以内に取得または新築した貸家は通常の取引価額で評価し、取得価額の 80 % を"
      "その額とすることができます。見直しを当てはめると、完成時から 5 年目までは建築費総費用 × "
      "80 %、その後は「建物の評価額（貸家）」です。所有して 5 年以上の土地に建てた建物の扱いを"
      "定める国税庁の通達はまだ示されていません\n"
      "・差し引く借入金：団体信用生命保険に加入していると、相続のときに保険で借入金が完済される"
      "ため、借入残高を債務として差し引きません\n"
      "・建てない場合の財産 ＝ その他の財産 ＋ 更地 ＋ 借入金を超える建築費総費用（自己資金は"
      "現金のまま残ります）\n"
      "・建てた場合の財産 ＝ その他の財産 ＋ 土地の評価額 − 特例の減額 ＋ 評価額（建物） ＋ "
      "現預金 − 差し引く借入残高。現預金は建築費総費用を超えて借りた額と長期収支の税引後CFの"
      "累計、借入残高は長期収支のその年の残高（完成時は借入金）です。完成時、5 年ごと、長期収支"
      "の最後の年について求めます\n"
      "・相続税の総額：財産から基礎控除 3000 ＋ 600 × 相続人の数 を差し引き、法定相続分（配偶者 "
      "1/2、子は残りを等分。配偶者だけなら全部、子だけなら等分）で分け、各人の額を 1000 円未満"
      "切り捨てて速算表（1000 まで 10 %、3000 まで 15 % − 50、5000 まで 20 % − 200、10000 まで 30 %"
      " − 700、20000 まで 40 % − 1700、30000 まで 45 % − 2700、60000 まで 50 % − "
      "4200、それを超えると "
      "55 % − 7200）で税額にし、合計を 100 円未満切り捨てます\n"
      "・「納める相続税」：相続税の総額を各人が法定相続分どおりに取得したものとして按分し、子"
      "それぞれの額を 100 円未満切り捨てて合計します。配偶者の分は配偶者の税額軽減で全額差し引か"
      "れます。子がいなければ 0 です\n"
      "・「差額」＝ 建てない場合の相続税の総額 − 建てた場合の相続税の総額、「納める相続税の差」"
      "＝ 建てない場合の納める相続税 − 建てた場合の納める相続税。負の数は、その年には建てたこと"
      "で相続税が増えていることを示します。家賃の収支を現預金として残すと建てた場合の財産は年々"
      "増えますが、建てない場合の財産は変わらないからです\n"
      "・含まないもの：配偶者自身の次の相続（二次相続）の相続税、配偶者の税額軽減のほかの税額控除"
      "（未成年者控除、障害者控除、相次相続控除など）\n");
  text.append(kEstateSimplifications).append("\n");
  return text;
}

std::string EstateYearCaption(int year) {
  if (year == 0) return "完成時";
  return FillTemplate("{1}年目", {std::to_string(year)});
}

// The inputs must be the texts the failed estimate was made from, because the message quotes the
// one at fault from them. failure.input is read only for a refused input and failure.field only
// for an unreadable sheet.
std::string EstateFailureMessage(const EstateFailure& failure, const PlanSheet& sheet,
                                 const EstateInputTexts& inputs) {
  switch (failure.stop) {
    case EstateStop::kInputNotANumber:
    case EstateStop::kInputOutOfRange:
      // A choice is refused by its check box's words and its key, with no range to quote; a number
      // is refused with the range it must lie in.
      if (KindOf(failure.input) == FurtherInputKind::kYesNo) {
        return RefusedChoiceMessage(EstateInputCheckCaption(failure.input),
                                    EstateInputKey(failure.input),
                                    inputs[EstateInputPosition(failure.input)]);
      }
      return RefusedNumberMessage(EstateInputCaption(failure.input), RangeOf(failure.input),
                                  inputs[EstateInputPosition(failure.input)]);
    case EstateStop::kNoHeirs:
      // Said in the window and by plan-calc: the check box, and the line
      // of a plan file.
      return "相続人がいないため試算できません。「配偶者がいる」にチェックを付ける（Spouse=1）か、"
             "「子の数」を 1 以上にしてください。";
    case EstateStop::kSheetUnreadable:
      return SheetFieldUnreadableMessage(failure.field, sheet, kEstateTitle);
  }
  // Every case above returns, so only a stop without a case of its own gets here, and its message
  // would be empty.
  return {};
}

std::string EstateFigureShown(double value) { return ProjectionFigureShown(value); }

std::string_view EstateNegativeSavingReason(const EstateYear& year) {
  // The shown text is tested rather than the value, so a reason is given just when a minus sign
  // can be read in either difference. This relies on the shown figure beginning with an ASCII
  // hyphen when negative.
  if (!EstateFigureShown(year.tax_saved).starts_with('-') &&
      !EstateFigureShown(year.payable_saved).starts_with('-')) {
    return {};
  }
  // Less deducted than owed means the insurance repaid the loan: a balance of 5000 with 0 deducted
  // gives this reason. With the loan already paid off, 0 is not less than 0, and the reason below
  // about the cash applies.
  if (year.debt_deducted < year.debt) {
    return "団体信用生命保険で借入金が完済されて債務として差し引かれないため、建てた場合の財産が"
           "建てない場合より大きく、相続税が多くなります。";
  }
  return "家賃の収支を現預金として残すと建てた場合の財産が増えていきますが、建てない場合の財産は"
         "変わらないため、相続税が建てない場合より多くなります。";
}

// The first year with a reason settles it, so the note appears once however many years are
// negative. The view returned refers to a string literal and stays valid after the estimate is
// gone.
std::string_view EstateNegativeSavingNote(const InheritanceEstimate& estimate) {
  for (const EstateYear& year : estimate.years) {
    if (!EstateNegativeSavingReason(year).empty()) {
      return "差額が負の年は、建てたほうが相続税が多くなります。家賃の収支を現預金として残すと"
             "建てた場合の財産が増えていきますが、建てない場合の財産は変わらないためです。";
    }
  }
  return {};
}

std::string EstateAsTabSeparatedText(const EstateInputTexts& inputs, const EstateOutcome& outcome,
                                     const PlanSheet& sheet) {
  std::string text = "\n";
  AppendRow(text, {kEstateTitle});
  // The inputs are written before the outcome is looked at, so a failed estimate still shows what
  // was typed above its reason.
  for (const EstateInput input : kEstateInputs)
    AppendRow(text, {EstateInputCaption(input), inputs[EstateInputPosition(input)]});
  // This return must come before the std::get below, which throws when the outcome holds a
  // failure.
  if (const auto* failure = std::get_if<EstateFailure>(&outcome)) {
    AppendRow(text, {EstateFailureMessage(*failure, sheet, inputs)});
    return text;
  }
  const InheritanceEstimate& estimate = std::get<InheritanceEstimate>(outcome);
  const std::pair<std::string_view, double> values[] = {
      {kLandValueLetCaption, estimate.land_value_let},
      {kBuildingValueLetCaption, estimate.building_value_let},
      {kEstateWithoutCaption, estimate.estate_without},
      {kTaxWithoutCaption, estimate.tax_without},
      {kPayableWithoutCaption, estimate.payable_without},
  };
  for (const auto& [caption, value] : values) AppendRow(text, {caption, EstateFigureShown(value)});
  text.push_back('\n');
  // These ten headings and the ten cells of each year's row below are matched by order alone, so a
  // column added, moved or removed here needs the same change there.
  AppendRow(text, {kProjectionYearHeading, kCashCaption, kDebtCaption, kReliefCaption,
                   kBuildingValueCaption, kEstateWithCaption, kTaxWithCaption, kTaxSavedCaption,
                   kPayableWithCaption, kPayableSavedCaption});
  // The debt column shows the balance still owed, not debt_deducted, so with the insurance it can
  // show an amount that was not subtracted from the estate beside it.
  for (const EstateYear& year : estimate.years) {
    AppendRow(text, {EstateYearCaption(year.year), EstateFigureShown(year.cash),
                     EstateFigureShown(year.debt), EstateFigureShown(year.relief),
                     EstateFigureShown(year.building_value), EstateFigureShown(year.estate_with),
                     EstateFigureShown(year.tax_with), EstateFigureShown(year.tax_saved),
                     EstateFigureShown(year.payable_with), EstateFigureShown(year.payable_saved)});
  }
  AppendRow(text, {kEstateSimplifications});
  return text;
}

// The projection is drawn up once and serves both blocks, so the estimate rests on the very years
// printed above it. When the projection fails, the text ends after its own block.
std::string YearsAndEstateAsTabSeparatedText(const PlanSheet& completed,
                                             const FurtherInputs& further) {
  const ProjectionOutcome projection = ProjectPlan(completed, further.assumptions);
  std::string text = ProjectionAsTabSeparatedText(further.assumptions, projection, completed);
  if (const auto* years = std::get_if<Projection>(&projection)) {
    text.append(EstateAsTabSeparatedText(
        further.estate, EstimateInheritance(completed, *years, further.estate), completed));
  }
  return text;
}

}  // namespace plan
