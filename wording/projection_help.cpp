/*
 * Builds the help on the long-term projection as one plain string: the assumptions and how they
 * are typed, the column formulas, the loan schedule, the summary lines and the differences from
 * the plan table. ProjectionHelpText joins the sections that Assumptions, Columns and Loan return,
 * and these fetch captions through small quoting helpers, so that the help follows a renamed
 * caption. Nothing is calculated here: the formulas, tax brackets and rounding rules are literal
 * text, so a change in the calculation has to be carried over by hand.
 */
#include "projection_help.h"

#include "calc/further_inputs.h"
#include "calc/plan_fields.h"
#include "calc/plan_projection.h"
#include "captions.h"
#include "further_input_captions.h"
#include "number_range_text.h"
#include "projection_text.h"
#include "projection_window_text.h"
#include "spoken_text.h"

namespace plan {
namespace {

// Returns a std::string, as the helpers below do, so that a chain of + can mix captions with
// literals; + between two literals does not compile.
std::string Quoted(std::string_view caption) { return "「" + std::string(caption) + "」"; }
std::string Column(ProjectionColumn column) { return Quoted(ProjectionColumnCaption(column)); }
std::string Named(Assumption assumption) { return Quoted(AssumptionCaption(assumption)); }
// The index is a position in the Lbl array, while Input takes the number of an input. The same
// number means a different field in each, so the constants of the two must not be swapped.
std::string Result(int index) { return Quoted(FieldCaption({FieldArray::Lbl, index})); }
std::string Input(int index) { return Quoted(InputName(index)); }

// How an assumption is typed: its unit and range, or a choice's words.
std::string HowTyped(Assumption assumption) {
  const std::size_t position = FurtherInputPosition(assumption);
  if (KindOf(assumption) == FurtherInputKind::kChoice) {
    // A choice's default is kept as a stored text, which FurtherInputChoiceWord turns into the
    // word the user sees. The result is dereferenced unchecked, so the default has to be one of
    // the choice's own texts.
    return "一覧から選びます（ファイルと plan-calc では " + ChoicesPhrase(position) +
           "）、初めは「" +
           std::string(*FurtherInputChoiceWord(position, AssumptionDefaultText(assumption))) + "」";
  }
  // RangeOf is asked only here, after the choices have returned, since a choice is described by
  // its words and not by limits.
  return "単位：" + std::string(AssumptionUnit(assumption)) + "、" +
         RangePhrase(RangeOf(assumption)) + "、初めは " +
         std::string(AssumptionDefaultText(assumption));
}

std::string Assumptions() {
  std::string text = "■ 前提（ピンクの欄、入力するか選ぶとすぐに計算し直します）\n";
  for (const Assumption assumption : kAssumptions) {
    // The lines follow the order of kAssumptions, so an assumption added there appears in the help
    // by itself, with its meaning taken from the table of further inputs.
    text += "・" + Named(assumption) + "（" + HowTyped(assumption) + "）… " +
            std::string(FurtherInputWordsAt(FurtherInputPosition(assumption)).meaning) + "\n";
  }
  return text +
         "読めない前提や範囲外の前提があると長期収支だけが止まり、理由が表示されます。"
         "計画表には影響しません。\n";
}

std::string Columns() {
  // Only the quoted names follow the caption tables; words inside the formulas, such as 収入 or 返済額,
  // are literals. Income example: with v = 5 and d = 1, year 3 has the factor 0.95 × 0.99² =
  // 0.931095, and year 1 has 0.95, as the exponent is then 0. Progressive tax example: other
  // income 500 and property income 100 give the tax on 600 (78.87 + 60) less the tax on 500 (58.45
  // + 50), so 30.42. Each part is cut to 100 yen, which is 0.01 in this unit, before the
  // subtraction.
  return "■ 各列の求め方（t 年目、金額は万円、表示は小数1桁）\n"
         "計画表の計算が完了した結果をもとにします。空室率を v、家賃下落率を d とします。\n"
         "・" +
         Column(ProjectionColumn::Income) + " = " + Result(kYear1Income) +
         " × (1 − v/100) × (1 − d/100)^(t−1)\n" + "・" + Column(ProjectionColumn::Fee) + " = " +
         Result(kYear1ManagementFee) + " × 同じ割合\n" + "・" + Column(ProjectionColumn::LandTax) +
         " = " + Result(kYear1LandTax) + "、" + Column(ProjectionColumn::BuildingTax) + " = " +
         Named(Assumption::BuildingTaxReliefYears) + "の年までは" + Result(kYear1BuildingTax) +
         "、その後は" + Result(kYear5BuildingTax) +
         "。新築の建物の減額は、ふつう 3 年、耐火・準耐火で 3 階建て以上なら 5 年です。"
         "各戸の床面積が 40 ㎡から 280 ㎡の外なら減額はなく、0 年にします\n" +
         "・" + Column(ProjectionColumn::MajorRepair) + " = " + Named(Assumption::MajorRepair) +
         "を" + Named(Assumption::MajorRepairCycle) + "の倍数の年に\n" + "・" +
         Column(ProjectionColumn::Repayment) + "、" + Column(ProjectionColumn::Interest) + "、" +
         Column(ProjectionColumn::Principal) + "、" + Column(ProjectionColumn::Prepayment) + "、" +
         Column(ProjectionColumn::Rate) +
         "：下の「借入の返済」のとおり月ごとに返済した、その年の月の合計（繰上返済は別）。" +
         Column(ProjectionColumn::Rate) + "はその年の年利（％、小数3桁まで）\n" + "・" +
         Column(ProjectionColumn::CashFlow) + " = 収入 − 返済額 − 固資税（土地・建物）− " +
         "管理費 − 大規模修繕 − 繰上返済\n" + "・" + Column(ProjectionColumn::Depreciation) +
         "：建物を本体と設備に分けて、それぞれの耐用年数の間だけ定額で償却します。" +
         Named(Assumption::EquipmentShare) + "を s として、本体は " + Result(kTotalBuildingCost) +
         " × (1 − s/100) ÷ " + Named(Assumption::UsefulLife) + "、設備は " +
         Result(kTotalBuildingCost) + " × s/100 ÷ " + Named(Assumption::EquipmentLife) + "\n" +
         "・" + Column(ProjectionColumn::TaxableIncome) +
         " = 収入 − 固資税 − 管理費 − 大規模修繕 − 利息 − 減価償却\n" + "・" +
         Column(ProjectionColumn::IncomeTax) + "：" + Named(Assumption::TaxMethod) + "が「" +
         std::string(*FurtherInputChoiceWord(FurtherInputPosition(Assumption::TaxMethod),
                                             kProgressiveTaxText)) +
         "」なら、" + Named(Assumption::OtherIncome) + "に不動産所得を足した額の税から、" +
         Named(Assumption::OtherIncome) +
         "だけの税を引いた額です。税は、課税所得を 1,000 円未満切り捨てにして、所得税の速算表"
         "（195 万円以下 5 %、330 万円以下 10 % − 9.75 万円、695 万円以下 20 % − 42.75 万円、"
         "900 万円以下 23 % − 63.6 万円、1,800 万円以下 33 % − 153.6 万円、4,000 万円以下 "
         "40 % − 279.6 万円、それを超えると 45 % − 479.6 万円）の所得税に復興特別所得税 2.1 % "
         "を加えた額と、住民税 10 % を、それぞれ 100 円未満切り捨てにして足します。赤字は"
         "ほかの所得と通算して税を減らしますが、税がなくなるまでで、それ以上は減りません。"
         "赤字の繰越し、青色申告特別控除、個人事業税は含みません。「" +
         std::string(
             *FurtherInputChoiceWord(FurtherInputPosition(Assumption::TaxMethod), kFlatTaxText)) +
         "」なら、不動産所得 × " + Named(Assumption::TaxRate) +
         "。マイナスは、赤字をほかの所得と通算して減る税額です\n" + "・" +
         Column(ProjectionColumn::AfterTaxCashFlow) + " = 税引前CF − 所得税等、" +
         Column(ProjectionColumn::Cumulative) + " = 1年目からの税引後CFの合計、" +
         Column(ProjectionColumn::LoanBalance) +
         " = その年の最後の返済（と繰上返済）のあとの残高\n";
}

// Quotes the word shown for one stored text of a choice. The text must belong to that same
// assumption, because the lookup's result is dereferenced without a check.
std::string Word(Assumption assumption, std::string_view text) {
  return Quoted(*FurtherInputChoiceWord(FurtherInputPosition(assumption), text));
}

// The loan as the projection schedules it, month by month.
std::string Loan() {
  // The letter k has two meanings in this text: the number of rate changes so far in the first
  // item, and the months left in the items after it. Rate example: an input of 2 %, a rise of 0.5,
  // a change year of 4 and an interval of 3 give year 10 the value k = 1 + (10 − 4) ÷ 3 = 3, so
  // 3.5 %. The division keeps the whole part, so year 9 still has k = 2. A prepayment in year 10
  // falls after the payment of month 120.
  return "■ 借入の返済（月ごと）\n"
         "・金利：t 年目の年利は " +
         Input(kInterestRate) + " + " + Named(Assumption::RateRise) +
         " × k（0 を下回れば 0）。k は " + Named(Assumption::RateChangeYear) +
         "が 0 か、t がその年より前なら 0、それ以外は 1 + (t − " +
         Named(Assumption::RateChangeYear) + ") ÷ " + Named(Assumption::RateRiseEvery) +
         " の整数部分（間隔が 0 なら 1）。月利はその 12 分の 1 です\n"
         "・" +
         Input(kLoanAmount) + "を " + Input(kRepaymentYears) +
         " × 12 か月で返します。残りの月数を k、残高を B、月利を r とします\n" + "・" +
         Word(Assumption::RepaymentMethod, kLevelPaymentText) +
         "：毎月の返済額 B × r × (1+r)^k ÷ ((1+r)^k − 1)（r が 0 なら B ÷ k）を、最初の月、"
         "月利が前の月と変わった月、" +
         Word(Assumption::PrepaymentMode, kLowerPaymentText) +
         "の繰上返済のあとに計算し直します。利息は B × r、元金は返済額 − 利息\n" + "・" +
         Word(Assumption::RepaymentMethod, kEqualPrincipalText) +
         "：毎月の元金 B ÷ k を、最初の月と" + Word(Assumption::PrepaymentMode, kLowerPaymentText) +
         "の繰上返済のあとに決めます。利息は B × r、返済額は元金 + 利息\n"
         "・最後の月より前に元金が残高に届く月は、残高をすべて返して返済が終わります\n"
         "・繰上返済：" +
         Named(Assumption::PrepaymentYear) + "の年の最後の月（12 × その年）の返済のあとに、" +
         Named(Assumption::Prepayment) +
         "（残高を超える分は返しません）を返します。0 の年、0 の額、最後の月、返済が終わった"
         "あとにはしません。残高がなくなれば返済は終わります。" +
         Word(Assumption::PrepaymentMode, kShorterTermText) +
         "は毎月の返済額をそのままにして早く返し終え、" +
         Word(Assumption::PrepaymentMode, kLowerPaymentText) +
         "は次の月から残りの月数で返済額を計算し直します\n"
         "・住宅ローンで銀行が使う、返済額を 5 年ごとに見直す決まりと、見直しで返済額を 1.25 倍"
         "までにする決まり（5年ルール・125％ルール）は当てはめません。金利が変わった月から返済額"
         "が変わります\n";
}

}  // namespace

std::string ProjectionHelpText() {
  // Each section ends with its own line break, so the extra one between them makes an empty line.
  // In the summary, the loan's end year is rounded up: a last payment in month 350 gives 350 ÷ 12
  // = 29.2, shown as year 30. The two conditions given for the note on what is left out, no major
  // repairs or a flat tax of 0 %, are wording only and are not tested here.
  return Assumptions() + "\n" + Columns() + "\n" + Loan() +
         "\n■ 要約\n"
         "・" +
         Quoted(kLoanEndYearCaption) + "：最後の返済がある月の年（最後の月 ÷ 12 の切り上げ）\n" +
         "・" + Quoted(kDeadCrossYearCaption) +
         "：返済が終わるまでの年のうち、元金の返済額（繰上返済を除く）が減価償却費を初めて上回る"
         "年。"
         "そこからは、手元に残らないお金（元金の返済）に税がかかり、税引後の手取りが減り"
         "やすくなります\n" +
         "・" + Quoted(kCumulativeNegativeYearCaption) +
         "：税引後CFの累計が初めてマイナスになる年。なければ「—」\n" + "・" +
         Quoted(kFirstNegativeCashFlowYearCaption) +
         "：その年の税引後CFが初めてマイナスになる年。なければ「—」\n" + "・" +
         Quoted(kTotalInterestCaption) +
         "：返済が終わるまでの毎月の利息の合計。試算期間より後の月の利息も含みます\n" + "\n" +
         Quoted(kProjectionLeavesOutNote) + "：" + Named(Assumption::MajorRepair) +
         "が 0 のとき、"
         "または税を「" +
         std::string(
             *FurtherInputChoiceWord(FurtherInputPosition(Assumption::TaxMethod), kFlatTaxText)) +
         "」の 0 % で計算するとき、要約の下にこう表示します。修繕や税を入れると、手元に残る"
         "お金は少なくなります\n" +
         "\n■ 計画表との違い\n"
         "計画表の返済計画表はこれまでどおりの決まりで計算します（どの年にも返済額が入り、"
         "5年目の年間収入金合計は1年目の年間実収入の4倍に5年目の分を足します）。長期収支は、空室、"
         "家賃の下落、"
         "修繕、減価償却と税を加え、返済を借入期間の終わりで止めます。\n";
}

}  // namespace plan
