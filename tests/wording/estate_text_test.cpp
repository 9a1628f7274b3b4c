#include "wording/estate_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "wording/number_range_text.h"
#include "worked_example.h"

namespace plan {
namespace {

TEST(EstateText, EachInputSaysWhatItMayBe) {
  // The phrases tell whole numbers from any number and open from closed bounds: 「0 より大きく」 leaves 0
  // out, 「0 以上」 lets it in. An input without bounds is just 「数」.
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
  // Full-width 21, one above the limit of 20. The message must quote it as typed, not as converted
  // digits.
  inputs[EstateInputPosition(EstateInput::Children)] = "２１";
  EXPECT_EQ(
      EstateFailureMessage({EstateStop::kInputOutOfRange, EstateInput::Children}, sheet, inputs),
      "「子の数」には 0 から 20 までの整数を入力してください（入力：「２１」）。");
  // A result field of the completed sheet is spoilt here. The message takes its caption from the
  // field in the failure's third member; the input in the second does not appear.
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
  // The reference's figures follow a file from before's projection.
  AssumptionTexts assumptions = testing::OlderFileAssumptionTexts();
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
            "事業的規模の貸付が3年超\t0\n"
            "5年以内の新築の評価見直し（令和9年から）\t1\n"
            "団体信用生命保険\t0\n"
            "土地の評価額（貸家建付地）\t1968.0\n"
            "建物の評価額（貸家）\t2100.0\n"
            "相続税評価額（建てない場合）\t23200.0\n"
            "相続税の総額（建てない場合）\t3500.0\n"
            "納める相続税（建てない場合）\t1750.0\n"
            "\n"
            "年数\t現預金\t借入残高\t特例の減額\t評価額（建物）\t相続税評価額（建てた場合）\t"
            "相続税の総額（建てた場合）\t差額\t納める相続税（建てた場合）\t納める相続税の差\n"
            // The building at 80 % of its cost up to the fifth year.
            "完成時\t0.0\t5000.0\t0.0\t4640.0\t21608.0\t3102.0\t398.0\t1551.0\t199.0\n"
            "5年目\t1854.9\t4403.8\t0.0\t4640.0\t24059.1\t3714.7\t-214.7\t1857.4\t-107.4\n"
            "6年目\t2194.1\t4275.3\t0.0\t2100.0\t21986.8\t3196.6\t303.4\t1598.3\t151.7\n" +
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

// A negative difference as shown says why: the loan not deducted when the
// insurer repays it, else the rent kept as cash; a year that costs
// nothing says nothing, nor does a difference of −0.04 shown as 0.0.
TEST(EstateText, ANegativeDifferenceSaysWhy) {
  EstateYear year;
  year.debt = year.debt_deducted = 3000;
  year.tax_saved = 10;
  year.payable_saved = -0.04;
  EXPECT_EQ(EstateNegativeSavingReason(year), "");
  year.payable_saved = -0.05;
  EXPECT_NE(EstateNegativeSavingReason(year).find("現預金"), std::string_view::npos);
  year.payable_saved = 5;
  year.tax_saved = -217;
  year.debt_deducted = 0;
  EXPECT_NE(EstateNegativeSavingReason(year).find("団体信用生命保険"), std::string_view::npos);

  InheritanceEstimate estimate;
  estimate.years = {EstateYear{}, EstateYear{}};
  EXPECT_EQ(EstateNegativeSavingNote(estimate), "");
  estimate.years.back().tax_saved = -1;
  EXPECT_NE(EstateNegativeSavingNote(estimate).find("現預金"), std::string_view::npos);
}

TEST(EstateText, TheHelpStatesTheRulesOfTheValuationTheReliefAndTheLoan) {
  const std::string help = EstateHelpText();
  for (const std::string_view rule :
       {"3 年以内に新たに貸し付けた", "事業的規模", "令和9年（2027年）1月1日", "80 %", "通達はまだ",
        "団体信用生命保険", "配偶者の税額軽減", "二次相続"}) {
    EXPECT_NE(help.find(rule), std::string::npos) << rule;
  }
}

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
