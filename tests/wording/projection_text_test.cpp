/*
 * Checks the Japanese wording of the projection: what an assumption may be, why a projection
 * stopped, how a figure or a year is shown, and the tab-separated block for copying. The tests
 * start from the worked example's sheet and the default assumption texts, and replace single texts
 * through AssumptionPosition. The failure messages are built from failures made by hand, without
 * running ProjectPlan. The copied block takes ProjectPlan's own outcome, with the same sheet and
 * texts handed to both calls, so that the inputs shown are those behind the figures.
 */
#include "wording/projection_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "wording/number_range_text.h"
#include "worked_example.h"

namespace plan {
namespace {

TEST(ProjectionText, EachAssumptionSaysWhatItMayBe) {
  // The phrases keep open and closed bounds apart: 以上 and 以下 include the number, より大きく and 未満
  // leave it out. A vacancy of 0 is thus allowed and one of 100 is not, while a tax rate may be
  // 100.
  const std::pair<Assumption, std::string_view> cases[] = {
      {Assumption::Years, "1 から 50 までの整数"},
      {Assumption::Vacancy, "0 以上 100 未満の数"},
      {Assumption::RentDecline, "-100 より大きく 100 未満の数"},
      {Assumption::MajorRepair, "0 以上の数"},
      {Assumption::MajorRepairCycle, "1 から 100 までの整数"},
      {Assumption::UsefulLife, "1 から 100 までの整数"},
      {Assumption::TaxRate, "0 以上 100 以下の数"},
  };
  for (const auto& [assumption, phrase] : cases)
    EXPECT_EQ(RangePhrase(RangeOf(assumption)), phrase) << AssumptionKey(assumption);
}

TEST(ProjectionText, AFailureNamesWhatIsAtFault) {
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  AssumptionTexts assumptions = DefaultAssumptionTexts();
  assumptions[AssumptionPosition(Assumption::Vacancy)] = "120";
  // The failure carries only the kind of stop and the assumption; the quoted 「120」 is looked up in
  // the texts, so they must be the ones that were refused.
  EXPECT_EQ(ProjectionFailureMessage({ProjectionStop::kAssumptionOutOfRange, Assumption::Vacancy},
                                     sheet, assumptions),
            "「空室率」には 0 以上 100 未満の数を入力してください（入力：「120」）。");
  // Vacancy still holds 120 here, yet only the assumption named by the failure appears. An empty
  // text is reported as blank instead of being quoted.
  assumptions[AssumptionPosition(Assumption::Years)] = "";
  EXPECT_EQ(ProjectionFailureMessage({ProjectionStop::kAssumptionNotANumber, Assumption::Years},
                                     sheet, assumptions),
            "「試算期間」には 1 から 50 までの整数を入力してください（空欄です）。");
  MemoryPlanSheet odd_term = testing::CompletedWorkedExampleSheet();
  // 2.55 years are 30.6 months, not a whole number. This failure names no assumption, and the text
  // quoted comes from the sheet.
  odd_term.SetInputText(kRepaymentYears, "2.55");
  EXPECT_EQ(ProjectionFailureMessage({ProjectionStop::kMonthsNotWhole}, odd_term, assumptions),
            "長期収支は借入金を月ごとに返済して計算するため、「返済期間」は 12 倍すると 1 "
            "以上の整数（月数）になる年数にしてください（入力：「2.55」）。");
}

TEST(ProjectionText, FiguresAndYearsWithoutAValueShowTheDash) {
  EXPECT_EQ(ProjectionFigureShown(684), "684.0");
  // An infinite figure counts as having no value.
  EXPECT_EQ(ProjectionFigureShown(std::numeric_limits<double>::infinity()), "—");
  EXPECT_EQ(ProjectionYearCaption(23), "23年目");
  EXPECT_EQ(ProjectionYearCaption(std::nullopt), "—");
  EXPECT_EQ(ProjectionYearText(30), "30");
  EXPECT_EQ(ProjectionYearText(std::nullopt), "—");
  // The rate with at most three decimals, half to even, no trailing zeros.
  EXPECT_EQ(ProjectionFigureShown(ProjectionColumn::Rate, 2.5), "2.5");
  EXPECT_EQ(ProjectionFigureShown(ProjectionColumn::Rate, 3), "3");
  EXPECT_EQ(ProjectionFigureShown(ProjectionColumn::Rate, 0), "0");
  // 2.0625 is exact in binary, so this is a true tie: half to even gives 2.062 where half up would
  // give 2.063. The next case is no tie and rounds up.
  EXPECT_EQ(ProjectionFigureShown(ProjectionColumn::Rate, 2.0625), "2.062");
  EXPECT_EQ(ProjectionFigureShown(ProjectionColumn::Rate, 1.23456), "1.235");
  EXPECT_EQ(ProjectionFigureShown(ProjectionColumn::Rate, 10.1), "10.1");
  // Without the rate's own rule a column keeps one decimal, trailing zero included.
  EXPECT_EQ(ProjectionFigureShown(ProjectionColumn::Prepayment, 1000), "1000.0");
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

TEST(ProjectionText, TheCopiedBlock) {
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  AssumptionTexts assumptions = DefaultAssumptionTexts();
  // Two years keep the table short, but the summary looks past them: the loan still ends in year
  // 30, and the total interest of 2112.2 far exceeds the 244.5 of the two rows.
  assumptions[AssumptionPosition(Assumption::Years)] = "2";
  const std::string text =
      ProjectionAsTabSeparatedText(assumptions, ProjectPlan(sheet, assumptions), sheet);
  // Sums run on unrounded figures: 358.4 and 352.6 would add up to 711.0, but the cumulative
  // column shows 710.9. For an assumption picked from a list, the chosen word stands in the unit's
  // column.
  EXPECT_EQ(text,
            "\n長期収支\n"
            "試算期間\t2\t年\n"
            "空室率\t5\t％\n"
            "家賃下落率（年）\t1\t％\n"
            "大規模修繕費\t0\t万円\n"
            "大規模修繕の周期\t15\t年\n"
            "建物の固定資産税の減額期間（年）\t3\t年\n"
            "耐用年数\t22\t年\n"
            "設備の割合（％）\t20\t％\n"
            "設備の耐用年数\t15\t年\n"
            "税の計算\t1\t累進\n"
            "その他の課税所得（万円）\t0\t万円\n"
            "所得税・住民税率\t0\t％\n"
            "返済方法\t1\t元利均等\n"
            "金利が上がる年\t0\t年\n"
            "上昇幅（ポイント）\t1\tポイント\n"
            "その後の上昇の間隔（年）\t0\t年\n"
            "繰上返済額（万円）\t0\t万円\n"
            "繰上返済の年\t0\t年\n"
            "繰上返済の方法\t1\t期間短縮\n"
            "返済終了\t30年目\n"
            "デッドクロス\t—\n"
            "累計がマイナスになる年\t—\n"
            "税引後CFが初めてマイナスになる年\t—\n"
            "利息の総額\t2112.2\n"
            "\n"
            "年数\t収入\t管理費\t固資税・土地\t固資税・建物\t大規模修繕\t返済額\t利息\t元金\t"
            "税引前CF\t減価償却\t不動産所得\t所得税等\t税引後CF\t累計\t借入残高\t繰上返済\t金利\n"
            "1年目\t684.0\t27.5\t6.0\t21.0\t0.0\t237.1\t123.7\t113.4\t392.4\t288.2\t217.5\t34.0\t"
            "358.4\t358.4\t4886.6\t0.0\t2.5\n"
            "2年目\t677.2\t27.3\t6.0\t21.0\t0.0\t237.1\t120.8\t116.2\t385.8\t288.2\t213.8\t33.2\t"
            "352.6\t710.9\t4770.4\t0.0\t2.5\n");
  // A refused projection still lists its assumptions; the reason then follows the last of them
  // directly, in place of the summary and the table.
  assumptions[AssumptionPosition(Assumption::Years)] = "0";
  EXPECT_TRUE(
      ProjectionAsTabSeparatedText(assumptions, ProjectPlan(sheet, assumptions), sheet)
          .ends_with("繰上返済の方法\t1\t期間短縮\n「試算期間」には 1 から 50 までの整数を入力して"
                     "ください（入力：「0」）。\n"));
}

// An assumption is written as the sheet's fields are: a formula start is
// quoted and a tab or line feed is a space, so that the block keeps its rows
// (a blank line, the title, each assumption and the reason) and its columns
// (each assumption's caption, text and unit).
TEST(ProjectionText, TheCopiedAssumptionsStartNoFormulaAndKeepTheirRows) {
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  AssumptionTexts assumptions = DefaultAssumptionTexts();
  assumptions[AssumptionPosition(Assumption::Years)] = "=1+1\t2";
  // The line feed turns into a space, and the @ behind it must still be recognised as a formula
  // start.
  assumptions[AssumptionPosition(Assumption::Vacancy)] = "\n@5";
  const std::string text =
      ProjectionAsTabSeparatedText(assumptions, ProjectPlan(sheet, assumptions), sheet);
  EXPECT_TRUE(text.starts_with("\n長期収支\n試算期間\t'=1+1 2\t年\n空室率\t' @5\t％\n")) << text;
  EXPECT_EQ(std::ranges::count(text, '\n'), std::ssize(kAssumptions) + 3);
  // Two tabs for each assumption leave none for the reason, so a typed tab may not slip through
  // there either.
  EXPECT_EQ(std::ranges::count(text, '\t'), 2 * std::ssize(kAssumptions));
}

}  // namespace
}  // namespace plan
