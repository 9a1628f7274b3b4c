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

TEST(PlanAsTabSeparatedText, SummaryPairsThenTheTable) {
  MemoryPlanSheet sheet;
  for (const auto& [field, text] : testing::kWorkedExampleInputs) sheet.SetInputText(field, text);
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  const std::vector<std::string> lines = Lines(PlanAsTabSeparatedText(sheet));

  // 13 inputs and 19 summary results, an empty line, headings and six rows.
  ASSERT_EQ(lines.size(), 13u + 19u + 1u + 1u + 6u);
  EXPECT_EQ(lines[0], "建築費\t5000");
  EXPECT_EQ(lines[3], "建築費総費用合計\t5800");
  EXPECT_EQ(lines[4], "家 　賃\t6");
  EXPECT_EQ(lines[18], "固定資産税 土地（時価）\t6.");
  EXPECT_EQ(lines[31], "年間収支合計\t480.");
  EXPECT_EQ(lines[32], "");
  EXPECT_EQ(lines[33],
            "年数\t年間家賃収入\t年間返済額\t固資税・土地\t固資税・建物\t管理費\t年間実収入\t年間収"
            "入金合計");
  EXPECT_EQ(lines[34], "1年目\t720\t240\t6.\t21.\t29.\t424\t424.");
  EXPECT_EQ(lines[39], "30年目\t720\t240\t6.\t42\t29.\t403\t12174.");
}

TEST(PlanAsTabSeparatedText, TabsAndLineBreaksInATextCannotBreakTheRows) {
  MemoryPlanSheet sheet;
  sheet.SetInputText(1, "50\t00\r\n");
  sheet.SetResultText(61, "a\nb");
  const std::vector<std::string> lines = Lines(PlanAsTabSeparatedText(sheet));
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(lines[0], "建築費\t50 00  ");
  EXPECT_EQ(lines[39], "30年目\t\t\t\t\t\t\ta b");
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
  EXPECT_EQ(lines[0], "建築費\t'=HYPERLINK(\"http://x\")");
  EXPECT_EQ(lines[1], "付帯工事\t'+1+1");
  EXPECT_EQ(lines[2], "諸経費\t'@SUM(A1)");
  EXPECT_EQ(lines[4], "家 　賃\t-5");
  EXPECT_EQ(lines[5], "共益費\t'=cmd|' /C calc'!A0");
  EXPECT_EQ(lines[6], "駐車場\t' =1");
  EXPECT_EQ(lines[39], "30年目\t\t\t\t\t\t\t-.");
  EXPECT_EQ(lines[38], "20年目\t\t\t\t\t\t\t'-1+1");
}

}  // namespace
}  // namespace plan
