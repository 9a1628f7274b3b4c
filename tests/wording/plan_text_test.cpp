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

// Every block under its heading, as the window shows it, so that a row such
// as "％\t5" can be read on its own; the income as a table of month and year.
TEST(PlanAsTabSeparatedText, BlocksUnderTheirHeadingsThenTheTable) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet();
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  EXPECT_EQ(PlanAsTabSeparatedText(sheet), testing::kWorkedExampleCopiedPlan);
}

// A plan stopped by a failure says so first, with the reason, so that the
// fields left from before are never pasted as a plan.
TEST(PlanAsTabSeparatedText, AFailedPlanStartsWithTheReason) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet();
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
  EXPECT_EQ(LineOf(lines, "建築費"), "建築費\t\"'=HYPERLINK(\"\"http://x\"\")\"");
  EXPECT_EQ(LineOf(lines, "付帯工事"), "付帯工事\t'+1+1");
  EXPECT_EQ(LineOf(lines, "諸経費"), "諸経費\t'@SUM(A1)");
  EXPECT_EQ(LineOf(lines, "家 　賃"), "家 　賃\t-5");
  EXPECT_EQ(LineOf(lines, "共益費"), "共益費\t'=cmd|' /C calc'!A0");
  EXPECT_EQ(LineOf(lines, "駐車場"), "駐車場\t' =1");
  EXPECT_EQ(LineOf(lines, "30年目"), "30年目\t\t\t\t\t\t\t-.");
  EXPECT_EQ(LineOf(lines, "20年目"), "20年目\t\t\t\t\t\t\t'-1+1");
}

// What a spreadsheet would read as something else than the text: a quote
// that opens a cell swallowing the rows after it, a separator that a
// line-splitting reader takes as a new row, a formula behind blanks or in
// full-width signs. Each cell comes out as the reader takes it back.
TEST(PlanAsTabSeparatedText, EveryCellReadsBackAsOneCell) {
  struct Case {
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {"\"", "\"\"\"\""},
      {"5\"000", "\"5\"\"000\""},
      {"\"=1+1\"", "\"\"\"=1+1\"\"\""},
      {"=\"x\"", "\"'=\"\"x\"\"\""},
      {"a\u2028=1+1", "a =1+1"},
      {"a\u2029b", "a b"},
      {"\n=2+2", "' =2+2"},
      {" =3", "' =3"},
      {"\u3000=3", "'\u3000=3"},
      {"\u00A0+3", "\u00A0+3"},  // a number behind a no-break space stays a number
      {"\u00A0+3+1", "'\u00A0+3+1"},
      {"\u200B@3", "'\u200B@3"},
      {"\uFF1D4", "'\uFF1D4"},
      {"\uFF0B4", "'\uFF0B4"},
      {"\uFF0D4+1", "'\uFF0D4+1"},
      {"\uFF20A1", "'\uFF20A1"},
      {"5000", "5000"},
      {" -5", " -5"},
      {"-1.25%", "-1.25%"},  // a percentage is a number too
      {"-1+1%", "'-1+1%"},
      {"-%", "'-%"},
      {"\u30005000", "\u30005000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MemoryPlanSheet sheet;
    sheet.SetInputText(3, c.typed);
    const std::vector<std::string> lines = Lines(PlanAsTabSeparatedText(sheet));
    EXPECT_EQ(lines.size(), Lines(PlanAsTabSeparatedText(MemoryPlanSheet())).size());
    EXPECT_EQ(LineOf(lines, "諸経費"), std::string("諸経費\t") + c.written);
  }
}

// The C0 and C1 control characters (NEL, U+0085, ends a line for some
// readers; CSI, U+009B, starts a terminal's escape) and DEL become spaces.
TEST(PlanAsTabSeparatedText, ControlCharactersBecomeSpaces) {
  MemoryPlanSheet sheet;
  sheet.SetInputText(3,
                     "1\u00852\u009B3\u00804\u009F5\x7f"
                     "6\x1b"
                     "7");
  sheet.SetResultText(61, "\u0085");
  const std::vector<std::string> lines = Lines(PlanAsTabSeparatedText(sheet));
  EXPECT_EQ(LineOf(lines, "諸経費"), "諸経費\t1 2 3 4 5 6 7");
  EXPECT_EQ(lines.back(), "30年目\t\t\t\t\t\t\t ");
}

}  // namespace
}  // namespace plan
