#include "wording/comparison_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/calculate_plan.h"
#include "wording/captions.h"
#include "worked_example.h"

namespace plan {
namespace {

// A plan as a window holds it: the worked example with changes typed over
// it, calculated; a stale one keeps its inputs but has no figures.
ComparedPlan Plan(std::string title, const std::vector<std::pair<int, std::string>>& changes = {},
                  std::string why_no_figures = {}) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet(changes);
  ComparedPlan plan;
  plan.title = std::move(title);
  for (std::size_t i = 0; i < kInputFields.size(); ++i)
    plan.inputs[i] = sheet.InputText(kInputFields[i]);
  const auto failure = CalculatePlan(sheet);
  if (!failure && why_no_figures.empty()) {
    plan.figures = FiguresOfCompletedPlan(sheet);
    plan.completed = std::move(sheet);
  } else {
    plan.why_no_figures = why_no_figures.empty() ? "計算できません" : why_no_figures;
  }
  return plan;
}

const ComparisonRow& Row(const std::vector<ComparisonRow>& rows, std::string_view caption) {
  for (const ComparisonRow& row : rows) {
    if (row.caption == caption) return row;
  }
  ADD_FAILURE() << "no row " << caption;
  return rows.front();
}

TEST(PlanComparison, CellsThatDifferFromTheFirstAreMarkedWithTheDifference) {
  const ComparedPlan plans[] = {Plan("駅前"), Plan("10戸案", {{kUnits, "10"}})};
  const auto rows = ComparisonRows(plans);
  const ComparisonRow& units = Row(rows, "世帯数");
  EXPECT_EQ(units.block, "入力");
  EXPECT_EQ(units.cells[0].text, "8");
  EXPECT_FALSE(units.cells[0].differs);
  EXPECT_EQ(units.cells[1].text, "10");
  EXPECT_TRUE(units.cells[1].differs);
  EXPECT_EQ(units.cells[1].difference, "+2");
  // 8 units more rent, and the yield on the same cost: 900 / 5800.
  const ComparisonRow& income = Row(rows, FieldCaption({FieldArray::Lbl, kAnnualIncome}));
  EXPECT_EQ(income.cells[1].text, "900");
  EXPECT_EQ(income.cells[1].difference, "+180");
  const ComparisonRow& yield = Row(rows, "表面利回り");
  EXPECT_EQ(yield.cells[1].text, "15.52%");
  EXPECT_EQ(yield.cells[1].difference, "+3.11pt");
  const ComparisonRow& cost = Row(rows, FieldCaption({FieldArray::Lbl, kTotalBuildingCost}));
  EXPECT_FALSE(cost.cells[1].differs);
  EXPECT_EQ(cost.cells[1].difference, "");
  // The projection's summary from each plan's own assumptions.
  EXPECT_EQ(Row(rows, "返済終了").cells[0].text, "30");
  EXPECT_EQ(Row(rows, "デッドクロス").cells[0].text, "23");
  EXPECT_EQ(Row(rows, "累計（最終年）").cells[0].text, "8925.4");
  EXPECT_EQ(Row(rows, "累計がマイナスになる年").cells[0].text, "—");
}

TEST(PlanComparison, APlanWithoutFiguresShowsTheDashAndWhy) {
  const ComparedPlan plans[] = {Plan("駅前"), Plan("失敗", {{kRepaymentYears, "0"}}),
                                Plan("変更中", {{kUnits, "9"}}, "入力が変更されています")};
  const auto rows = ComparisonRows(plans);
  const ComparisonRow& balance = Row(rows, FieldCaption({FieldArray::Lbl, kAnnualBalance}));
  EXPECT_EQ(balance.cells[1].text, "—");
  EXPECT_EQ(balance.cells[1].reason, "計算できません");
  EXPECT_TRUE(balance.cells[1].differs);
  EXPECT_EQ(balance.cells[1].difference, "");
  EXPECT_EQ(balance.cells[2].text, "—");
  EXPECT_EQ(balance.cells[2].reason, "入力が変更されています");
  // The inputs are shown as typed whatever the calculation did.
  EXPECT_EQ(Row(rows, "世帯数").cells[2].text, "9");
  EXPECT_EQ(Row(rows, "返済期間").cells[1].text, "0");
}

TEST(PlanComparison, AsTabSeparatedLines) {
  const ComparedPlan plans[] = {Plan("駅前"), Plan("10戸案", {{kUnits, "10"}})};
  const std::string text = ComparisonAsTabSeparatedText(plans);
  EXPECT_TRUE(text.starts_with("\t駅前\t10戸案\n建築費\t5000\t5000\n")) << text;
  EXPECT_NE(text.find("\n世帯数\t8\t10\n"), std::string::npos);
  // A name cannot break the lines or start a formula.
  const ComparedPlan odd[] = {Plan("=1+1\t案\n2")};
  EXPECT_TRUE(ComparisonAsTabSeparatedText(odd).starts_with("\t'=1+1 案 2\n"));
  // The last year of the loan, its tax by the tables: 205.4 − 90.0.
  EXPECT_NE(text.find("\n税引後CFの最低\t115.4\t200.9\n税引後CFが最低の年\t30\t30\n"),
            std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with(
      "\n相続税の総額の差（10年後）\t0.0\t0.0\n納める相続税の差（10年後）\t0.0\t0.0\n"))
      << text;
}

// What each plan rests on is shown beside its figures: the assumptions and
// the estate's inputs as typed, a switch in its words, and what building
// saves in inheritance tax, each from the plan's own inputs.
TEST(PlanComparison, TheAssumptionsAndTheEstateAreRowsOfTheirOwn) {
  ComparedPlan with_estate = Plan("財産あり");
  with_estate.further.estate[EstateInputPosition(EstateInput::OtherAssets)] = "20000";
  with_estate.further.estate[EstateInputPosition(EstateInput::Spouse)] = "0";
  ComparedPlan short_one = Plan("短期");
  short_one.further.assumptions[AssumptionPosition(Assumption::Years)] = "9";
  ComparedPlan refused = Plan("相続人なし");
  refused.further.estate[EstateInputPosition(EstateInput::Spouse)] = "0";
  refused.further.estate[EstateInputPosition(EstateInput::Children)] = "0";
  ComparedPlan family = Plan("配偶者と子2人");
  family.further.estate[EstateInputPosition(EstateInput::OtherAssets)] = "20000";
  const ComparedPlan plans[] = {Plan("駅前"), with_estate, short_one, refused, family};
  const auto rows = ComparisonRows(plans);

  const ComparisonRow& years = Row(rows, "試算期間（年）");
  EXPECT_EQ(years.block, "前提");
  EXPECT_TRUE(years.typed);
  EXPECT_EQ(years.cells[2].text, "9");
  EXPECT_EQ(years.cells[2].difference, "-26");
  EXPECT_EQ(Row(rows, "家賃下落率（年・％）").cells[0].text, "1");

  const ComparisonRow& spouse = Row(rows, "配偶者");
  EXPECT_EQ(spouse.block, "相続税");
  EXPECT_EQ(spouse.cells[0].text, "あり");
  EXPECT_EQ(spouse.cells[1].text, "なし");
  EXPECT_TRUE(spouse.cells[1].differs);
  EXPECT_EQ(spouse.cells[1].difference, "") << "a switch differs in words";
  EXPECT_EQ(Row(rows, "小規模宅地等の特例（貸付事業用）").cells[0].text, "使わない");

  const ComparisonRow& at_completion = Row(rows, "相続税の総額の差（完成時）");
  EXPECT_EQ(at_completion.block, "相続税");
  EXPECT_FALSE(at_completion.typed);
  EXPECT_EQ(at_completion.cells[0].text, "0.0");
  EXPECT_NE(at_completion.cells[1].text, "0.0");
  EXPECT_EQ(at_completion.cells[3].text, "—");
  EXPECT_NE(at_completion.cells[3].reason, "");
  // Beside a spouse the heirs pay half: her share goes by her reduction.
  EXPECT_EQ(at_completion.cells[4].text, "398.0");
  EXPECT_EQ(Row(rows, "納める相続税の差（完成時）").cells[4].text, "199.0");
  EXPECT_EQ(Row(rows, "納める相続税の差（完成時）").cells[1].text, at_completion.cells[1].text)
      << "without a spouse the children pay the whole";
  const ComparisonRow& ten_years = Row(rows, "相続税の総額の差（10年後）");
  EXPECT_EQ(ten_years.cells[2].text, "—");
  EXPECT_EQ(ten_years.cells[2].reason, "試算期間が10年に満たないため、10年後の試算はありません。");
  EXPECT_EQ(Row(rows, "相続税の総額の差（完成時）").cells[2].text, "0.0");

  // The sheet's own 30-year figure says it follows the sheet's rules.
  EXPECT_EQ(Row(rows, "30年目 年間収入金合計（計画表）").block, "主な結果");
}

// Titles two plans share are told apart: by the file's name where the
// plans have files of other names, else by a number after the first.
TEST(PlanComparison, SharedTitlesAreToldApart) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> plans;  // title, file name
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{{"駅前", ""}, {"裏手", ""}}, {"駅前", "裏手"}},
      {{{"駅前", "a.aplan"}, {"駅前", "b.aplan"}}, {"駅前 (a.aplan)", "駅前 (b.aplan)"}},
      {{{"名称未設定", ""}, {"名称未設定", ""}, {"名称未設定", ""}},
       {"名称未設定", "名称未設定 2", "名称未設定 3"}},
      // A file named as the plan's title adds nothing; the same file name
      // in two folders neither.
      {{{"a.aplan", "a.aplan"}, {"a.aplan", "a.aplan"}}, {"a.aplan", "a.aplan 2"}},
      {{{"駅前", "a.aplan"}, {"駅前", "a.aplan"}}, {"駅前 (a.aplan)", "駅前 (a.aplan) 2"}},
      // A number another plan already has is passed over.
      {{{"案", ""}, {"案 2", ""}, {"案", ""}}, {"案", "案 2", "案 3"}},
      {{{"駅前", "a.aplan"}, {"駅前", ""}}, {"駅前 (a.aplan)", "駅前"}},
  };
  for (const Case& c : cases) {
    std::vector<ComparedPlan> plans;
    for (const auto& [title, file_name] : c.plans) {
      ComparedPlan p;
      p.title = title;
      p.file_name = file_name;
      plans.push_back(std::move(p));
    }
    std::vector<std::string> shown;
    for (const ComparedPlan& p : WithDistinctTitles(std::move(plans))) shown.push_back(p.title);
    EXPECT_EQ(shown, c.shown) << c.shown.front();
  }
}

}  // namespace
}  // namespace plan
