// The block 「投資指標」 that follows the copied plan.

#include "wording/plan_figures.h"

#include <gtest/gtest.h>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "wording/figure_text.h"
#include "wording/indicator_captions.h"
#include "worked_example.h"

namespace plan {
namespace {

// The sheet is returned even when the calculation fails: EXPECT_FALSE only records the failure,
// and an ASSERT would not compile in a function that returns a value.
MemoryPlanSheet CompletedWorkedExample(
    const std::vector<std::pair<int, std::string>>& changes = {}) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet(changes);
  EXPECT_FALSE(CalculatePlan(sheet));
  return sheet;
}

TEST(FiguresAsTabSeparatedText, WorkedExample) {
  // The later-years figures follow from income 720, repayment 240, land and building tax 48 and
  // management fee 29. The net yield is (720 - 48 - 29) / 5800 = 11.09%, and the cover 643 / 240 =
  // 2.68. The fee shrinks with the rent, so break-even is (240 + 48) / (720 - 29) = 41.68%.
  EXPECT_EQ(FiguresAsTabSeparatedText(FiguresOfCompletedPlan(CompletedWorkedExample())),
            "\n"
            "投資指標\n"
            "表面利回り\t12.41%\n"
            "実質利回り（1〜3年目）\t11.45%\n"
            "実質利回り（4年目以降）\t11.09%\n"
            "返済比率\t33.33%\n"
            "返済余裕率（DSCR）\t2.68\n"
            "損益分岐入居率\t41.68%\n"
            "自己資金\t800\t万円\n"
            "\n"
            "金利上昇・空室時の年間実収入（4年目以降）\n"
            "\t金利 +0%\t金利 +1%\t金利 +2%\t金利 +3%\n"
            "入居率 100%\t403\t379\t343\t307\n"
            "入居率 90%\t334\t310\t274\t238\n"
            "入居率 80%\t265\t241\t205\t169\n"
            "入居率 70%\t196\t172\t136\t100\n");
}

// A figure without a value is the dash, U+2014, byte for byte, in the copied
// plan as everywhere else.
TEST(ShownFigure, ADashWhereTheFigureHasNoValue) {
  EXPECT_EQ(ShownFigure(std::nullopt), "\xE2\x80\x94");
  EXPECT_EQ(ShownFigure(std::nullopt), kNoValueText);
  EXPECT_EQ(ShownFigure("12.41%"), "12.41%");
  // An empty text is still a value and stays empty; only nullopt turns into the dash.
  EXPECT_EQ(ShownFigure(""), "");
  EXPECT_NE(kNoValueExplanation.find("「" + std::string(kNoValueText) + "」"), std::string::npos);
}

TEST(FiguresAsTabSeparatedText, ADashWhereAFigureHasNoValue) {
  const std::string text = FiguresAsTabSeparatedText(
      FiguresOfCompletedPlan(CompletedWorkedExample(testing::kNoValueChanges)));
  for (const char* line :
       {"\n表面利回り\t—\n", "\n実質利回り（4年目以降）\t—\n", "\n返済比率\t20.00%\n",
        "\n入居率 100%\t541\t—\t493\t469\n", "\n入居率 70%\t334\t—\t286\t262\n"}) {
    // Each line is sought with its line breaks on both sides, so a longer row cannot match by a
    // part.
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

// Each figure is written by the sheet's cell writer, and a negative one,
// a percentage too, is a number to a spreadsheet, not a formula to guard.
TEST(FiguresAsTabSeparatedText, ANegativeFigureStaysANumber) {
  PlanFigures figures = FiguresOfCompletedPlan(CompletedWorkedExample());
  figures.indicator_texts[1] = "-1.25%";
  figures.stress_cells.back().text = "-12";
  const std::string text = FiguresAsTabSeparatedText(figures);
  EXPECT_NE(text.find("\n実質利回り（1〜3年目）\t-1.25%\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\t-12\n")) << text;
}

}  // namespace
}  // namespace plan
