#include "wording/estate_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "wording/number_range_text.h"
#include "worked_example.h"

namespace plan {
namespace {

TEST(EstateText, EachInputSaysWhatItMayBe) {
  const std::pair<EstateInput, std::string_view> cases[] = {
      {EstateInput::OtherAssets, "数"},
      {EstateInput::Spouse, "0 から 1 までの整数"},
      {EstateInput::Children, "0 から 20 までの整数"},
      {EstateInput::RoadPriceRatio, "0 より大きく 100 以下の数"},
      {EstateInput::LeaseholdRatio, "0 以上 90 以下の数"},
  };
  for (const auto& [input, phrase] : cases)
    EXPECT_EQ(RangePhrase(RangeOf(input)), phrase) << EstateInputKey(input);
}

TEST(EstateText, AFailureNamesWhatIsAtFault) {
  MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  EstateInputTexts inputs = DefaultEstateInputTexts();
  inputs[EstateInputPosition(EstateInput::Children)] = "２１";
  EXPECT_EQ(
      EstateFailureMessage({EstateStop::kInputOutOfRange, EstateInput::Children}, sheet, inputs),
      "「子の数」には 0 から 20 までの整数を入力してください（入力：「２１」）。");
  sheet.SetResultText(kTotalBuildingCost, "x");
  EXPECT_EQ(EstateFailureMessage({EstateStop::kSheetUnreadable,
                                  EstateInput::OtherAssets,
                                  {FieldArray::Lbl, kTotalBuildingCost}},
                                 sheet, inputs),
            "「建築費総費用合計」の「x」を数値として読み取れないため、相続税の試算を計算できませ"
            "ん。");
  EXPECT_EQ(EstateYearCaption(0), "完成時");
  EXPECT_EQ(EstateYearCaption(35), "35年目");
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

TEST(EstateText, TheCopiedBlock) {
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  AssumptionTexts assumptions = DefaultAssumptionTexts();
  assumptions[AssumptionPosition(Assumption::Years)] = "6";
  const Projection projection = std::get<Projection>(ProjectPlan(sheet, assumptions));
  EstateInputTexts inputs = DefaultEstateInputTexts();
  inputs[EstateInputPosition(EstateInput::OtherAssets)] = "20000";
  EXPECT_EQ(EstateAsTabSeparatedText(inputs, EstimateInheritance(sheet, projection, inputs), sheet),
            "\n相続税の試算\n"
            "その他の財産（万円）\t20000\n"
            "配偶者\t1\n"
            "子の数\t2\n"
            "路線価の割合（時価に対する％）\t80\n"
            "借地権割合（％）\t60\n"
            "賃貸割合（％）\t100\n"
            "小規模宅地等の特例（貸付事業用）\t0\n"
            "土地の評価額（貸家建付地）\t1968.0\n"
            "建物の評価額（貸家）\t2100.0\n"
            "相続税評価額（建てない場合）\t23200.0\n"
            "相続税の総額（建てない場合）\t3500.0\n"
            "\n"
            "年数\t現預金\t借入残高\t相続税評価額（建てた場合）\t相続税の総額（建てた場合）\t差額\n"
            "完成時\t0.0\t5000.0\t19068.0\t2467.0\t1033.0\n"
            "5年目\t1854.9\t4403.8\t21519.1\t3079.7\t420.3\n"
            "6年目\t2194.1\t4275.3\t21986.8\t3196.6\t303.4\n" +
                std::string(kEstateSimplifications) + "\n");
}

// An input is written as the sheet's fields are: a formula start is quoted
// and a tab or line feed is a space, so that the block keeps its rows (a
// blank line, the title, each input and the reason) and its columns (each
// input's caption and text).
TEST(EstateText, TheCopiedInputsStartNoFormulaAndKeepTheirRows) {
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  const AssumptionTexts assumptions = DefaultAssumptionTexts();
  const Projection projection = std::get<Projection>(ProjectPlan(sheet, assumptions));
  EstateInputTexts inputs = DefaultEstateInputTexts();
  inputs[EstateInputPosition(EstateInput::OtherAssets)] = "=1+1\t2";
  inputs[EstateInputPosition(EstateInput::Spouse)] = "+1\n";
  const std::string text =
      EstateAsTabSeparatedText(inputs, EstimateInheritance(sheet, projection, inputs), sheet);
  EXPECT_TRUE(text.starts_with("\n相続税の試算\nその他の財産（万円）\t'=1+1 2\n配偶者\t'+1 \n"))
      << text;
  EXPECT_EQ(std::ranges::count(text, '\n'), std::ssize(kEstateInputs) + 3);
  EXPECT_EQ(std::ranges::count(text, '\t'), std::ssize(kEstateInputs));
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

TEST(EstateText, TheHelpNamesEveryInputAndTheSimplifications) {
  const std::string help = EstateHelpText();
  for (const EstateInput input : kEstateInputs)
    EXPECT_NE(help.find("「" + std::string(EstateInputCheckCaption(input)) + "」"),
              std::string::npos)
        << EstateInputKey(input);
  EXPECT_NE(help.find(kEstateSimplifications), std::string::npos);
}

}  // namespace
}  // namespace plan
