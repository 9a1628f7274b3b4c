#include "wording/plan_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "worked_example.h"

namespace plan {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The first line that starts with a caption and a tab.
std::string LineOf(const std::vector<std::string>& lines, const std::string& caption) {
  for (const std::string& line : lines) {
    if (line.starts_with(caption + "\t")) return line;
  }
  return "no line for " + caption;
}

MemoryPlanSheet WorkedExample() {
  MemoryPlanSheet sheet;
  for (const auto& [field, text] : testing::kWorkedExampleInputs) sheet.SetInputText(field, text);
  return sheet;
}

// Every block under its heading, as the window shows it, so that a row such
// as "％\t5" can be read on its own; the income as a table of month and year.
TEST(PlanAsTabSeparatedText, BlocksUnderTheirHeadingsThenTheTable) {
  MemoryPlanSheet sheet = WorkedExample();
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  EXPECT_EQ(PlanAsTabSeparatedText(sheet),
            "ぬぴろアパート収支計画表\n"
            "（金額の単位：万円）\n"
            "\n"
            "基本データ\n"
            "建築費\t5000\n"
            "付帯工事\t500\n"
            "諸経費\t300\n"
            "建築費総費用合計\t5800\n"
            "\n"
            "1室家賃設定\n"
            "家 　賃\t6\n"
            "共益費\t0.5\n"
            "駐車場\t1\n"
            "世帯数\t8\n"
            "\n"
            "\t月額収入\t年間収入\n"
            "家賃収入\t48\t576\n"
            "共益費\t4\t48\n"
            "駐車場\t8\t96\n"
            "収入合計②\t60\t720\n"
            "\n"
            "固定資産税\n"
            "坪\t60\n"
            "坪単価\t50\n"
            "固定資産税 土地（時価）\t6.\n"
            "建物（６０％）\t5000\n"
            "固定資産税 建物（６０％）\t21.\n"
            "管理費（修繕費） 家賃\t576\n"
            "％\t5\n"
            "管理費（修繕費）\t29.\n"
            "\n"
            "借入金\t5000\n"
            "金利（元利均等）\t2.5\n"
            "返済期間\t30\n"
            "月返済額①\t20.\n"
            "\n"
            "収支計画\n"
            "月額収入額②\t60\n"
            "月額返済額①\t20.\n"
            "月間収支合計\t40.\n"
            "年間収支合計\t480.\n"
            "\n"
            "ぬぴろ返済計画表\n"
            "年数\t年間家賃収入\t年間返済額\t固資税・土地\t固資税・建物\t管理費\t年間実収入\t年間収"
            "入金合計\n"
            "1年目\t720\t240\t6.\t21.\t29.\t424\t424.\n"
            "3年目\t720\t240\t6.\t21.\t29.\t424\t1272.\n"
            "5年目\t720\t240\t6.\t42\t29.\t403\t2099.\n"
            "10年目\t720\t240\t6.\t42\t29.\t403\t4114.\n"
            "20年目\t720\t240\t6.\t42\t29.\t403\t8144.\n"
            "30年目\t720\t240\t6.\t42\t29.\t403\t12174.\n");
}

// A plan stopped by a failure says so first, with the reason, so that the
// fields left from before are never pasted as a plan.
TEST(PlanAsTabSeparatedText, AFailedPlanStartsWithTheReason) {
  MemoryPlanSheet sheet = WorkedExample();
  sheet.SetInputText(1, "");
  ASSERT_TRUE(CalculatePlan(sheet));
  const std::vector<std::string> lines =
      Lines(PlanAsTabSeparatedText(sheet, "「建築費」に数値を入力してください。\n（空欄です）"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "計算できませんでした：「建築費」に数値を入力してください。 （空欄です）");
  EXPECT_EQ(lines[1], "ぬぴろアパート収支計画表");
  EXPECT_EQ(Lines(PlanAsTabSeparatedText(sheet))[0], "ぬぴろアパート収支計画表");
}

TEST(PlanAsTabSeparatedText, TabsAndLineBreaksInATextCannotBreakTheRows) {
  MemoryPlanSheet sheet;
  sheet.SetInputText(1, "50\t00\r\n");
  sheet.SetResultText(61, "a\nb");
  const std::vector<std::string> lines = Lines(PlanAsTabSeparatedText(sheet));
  EXPECT_EQ(lines.size(), Lines(PlanAsTabSeparatedText(MemoryPlanSheet())).size());
  EXPECT_EQ(LineOf(lines, "建築費"), "建築費\t50 00  ");
  EXPECT_EQ(lines.back(), "30年目\t\t\t\t\t\t\ta b");
}

TEST(PlanAsTabSeparatedText, NoFieldBecomesAFormula) {
  MemoryPlanSheet sheet;
  sheet.SetInputText(1, "=HYPERLINK(\"http://x\")");
  sheet.SetInputText(2, "+1+1");
  sheet.SetInputText(3, "@SUM(A1)");
  sheet.SetInputText(5, "-5");
  sheet.SetInputText(6, "=cmd|' /C calc'!A0");
  sheet.SetInputText(7, "\t=1");
  sheet.SetResultText(61, "-.");
  sheet.SetResultText(60, "-1+1");
  const std::vector<std::string> lines = Lines(PlanAsTabSeparatedText(sheet));
  EXPECT_EQ(LineOf(lines, "建築費"), "建築費\t'=HYPERLINK(\"http://x\")");
  EXPECT_EQ(LineOf(lines, "付帯工事"), "付帯工事\t'+1+1");
  EXPECT_EQ(LineOf(lines, "諸経費"), "諸経費\t'@SUM(A1)");
  EXPECT_EQ(LineOf(lines, "家 　賃"), "家 　賃\t-5");
  EXPECT_EQ(LineOf(lines, "共益費"), "共益費\t'=cmd|' /C calc'!A0");
  EXPECT_EQ(LineOf(lines, "駐車場"), "駐車場\t' =1");
  EXPECT_EQ(LineOf(lines, "30年目"), "30年目\t\t\t\t\t\t\t-.");
  EXPECT_EQ(LineOf(lines, "20年目"), "20年目\t\t\t\t\t\t\t'-1+1");
}

}  // namespace
}  // namespace plan
