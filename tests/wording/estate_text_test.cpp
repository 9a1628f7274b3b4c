#include "wording/estate_text.h"

#include <gtest/gtest.h>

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
