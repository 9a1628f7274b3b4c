#include "wording/projection_help.h"

#include <gtest/gtest.h>

#include "calc/further_inputs.h"
#include "calc/plan_projection.h"
#include "wording/further_input_captions.h"
#include "wording/number_range_text.h"
#include "wording/projection_text.h"

namespace plan {
namespace {

// The help names what the window shows, by the window's own captions: each
// assumption with its unit and range, each column, each line of the
// summary, and says how the view parts from the sheet's own table.
TEST(ProjectionHelp, NamesEveryAssumptionColumnAndSummaryLine) {
  const std::string help = ProjectionHelpText();
  for (const Assumption assumption : kAssumptions) {
    const std::string named = "「" + std::string(AssumptionCaption(assumption)) + "」（";
    const std::string how =
        KindOf(assumption) == FurtherInputKind::kChoice
            ? "一覧から選びます（ファイルと plan-calc では " +
                  ChoicesPhrase(FurtherInputPosition(assumption)) + "）、初めは「" +
                  std::string(*FurtherInputChoiceWord(FurtherInputPosition(assumption),
                                                      AssumptionDefaultText(assumption))) +
                  "」"
            : "単位：" + std::string(AssumptionUnit(assumption)) + "、" +
                  RangePhrase(RangeOf(assumption));
    EXPECT_NE(help.find(named + how), std::string::npos) << AssumptionKey(assumption);
  }
  for (const ProjectionColumn column : kProjectionColumns) {
    EXPECT_NE(help.find("「" + std::string(ProjectionColumnCaption(column)) + "」"),
              std::string::npos)
        << ProjectionColumnKey(column);
  }
  for (const std::string_view caption :
       {kLoanEndYearCaption, kDeadCrossYearCaption, kCumulativeNegativeYearCaption,
        kFirstNegativeCashFlowYearCaption, kTotalInterestCaption}) {
    EXPECT_NE(help.find("「" + std::string(caption) + "」："), std::string::npos) << caption;
  }
  EXPECT_NE(help.find("返済を借入期間の終わりで止めます"), std::string::npos);
  EXPECT_NE(help.find("どの年にも返済額が入り"), std::string::npos);
}

// The rules of the building's parts and of the tax are stated whole, with
// what the tax leaves out, and the line that says what the figures leave
// out.
TEST(ProjectionHelp, StatesTheRulesOfThePartsAndTheTax) {
  const std::string help = ProjectionHelpText();
  for (const std::string_view phrase : {
           // The building tax's relief.
           "ふつう 3 年、耐火・準耐火で 3 階建て以上なら 5 年",
           "各戸の床面積が 40 ㎡から 280 ㎡の外なら減額はなく、0 年",
           // The body and the equipment.
           "× (1 − s/100) ÷ 「耐用年数」",
           "× s/100 ÷ 「設備の耐用年数」",
           // The tax by its tables, its cuts and what it leaves out.
           "課税所得を 1,000 円未満切り捨て",
           "195 万円以下 5 %、330 万円以下 10 % − 9.75 万円",
           "それを超えると 45 % − 479.6 万円",
           "復興特別所得税 2.1 %",
           "住民税 10 %",
           "それぞれ 100 円未満切り捨て",
           "税がなくなるまでで、それ以上は減りません",
           "赤字の繰越し、青色申告特別控除、個人事業税は含みません",
           "「大規模修繕・所得税を含まない試算です」",
       }) {
    EXPECT_NE(help.find(phrase), std::string::npos) << phrase;
  }
}

// The loan's rules are stated whole, with the banks' rules left out.
TEST(ProjectionHelp, StatesTheRulesOfTheLoan) {
  const std::string help = ProjectionHelpText();
  for (const std::string_view phrase : {
           "「上昇幅（ポイント）」 × k（0 を下回れば 0）",
           "1 + (t − 「金利が上がる年」) ÷ 「その後の上昇の間隔（年）」 の整数部分（間隔が 0 なら "
           "1）",
           "B × r × (1+r)^k ÷ ((1+r)^k − 1)（r が 0 なら B ÷ k）",
           "月利が前の月と変わった月",
           "毎月の元金 B ÷ k",
           "最後の月より前に元金が残高に届く月は、残高をすべて返して",
           "残高を超える分は返しません",
           "「期間短縮」は毎月の返済額をそのままにして",
           "「返済額軽減」は次の月から残りの月数で返済額を計算し直します",
           "5年ルール・125％ルール）は当てはめません",
           "管理費 − 大規模修繕 − 繰上返済",
           "元金の返済額（繰上返済を除く）",
           "最後の月 ÷ 12 の切り上げ",
           "試算期間より後の月の利息も含みます",
       }) {
    EXPECT_NE(help.find(phrase), std::string::npos) << phrase;
  }
}

}  // namespace
}  // namespace plan
