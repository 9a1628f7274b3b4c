/*
 * Checks the captions, units and explanations of the investment indicators and of the stress
 * table, which varies occupancy and interest rate. The table's cells come from real calculations
 * on changed worked examples, so the tests cover both a cell with a value and cells whose plan
 * fails.
 */
#include "wording/indicator_captions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/memory_plan_sheet.h"
#include "wording/failure_message.h"
#include "worked_example.h"

namespace plan {
namespace {

TEST(IndicatorCaptions, EveryIndicatorHasItsOwnCaptionAndExplanation) {
  std::set<std::string_view> captions;
  std::set<std::string_view> explanations;
  for (const Indicator indicator : kIndicators) {
    captions.insert(IndicatorCaption(indicator));
    explanations.insert(IndicatorExplanation(indicator));
    // Needed beside the count below, since a single empty explanation would still be distinct from
    // the others.
    EXPECT_FALSE(IndicatorExplanation(indicator).empty()) << IndicatorKey(indicator);
  }
  EXPECT_EQ(captions, (std::set<std::string_view>{
                          "表面利回り", "実質利回り（1〜3年目）", "実質利回り（4年目以降）",
                          "返済比率", "返済余裕率（DSCR）", "損益分岐入居率", "自己資金"}));
  // The sizes agree only if no two indicators share an explanation.
  EXPECT_EQ(explanations.size(), kIndicators.size());
  EXPECT_EQ(IndicatorUnit(Indicator::OwnFunds), "万円");
  EXPECT_EQ(IndicatorUnit(Indicator::GrossYield), "");
}

TEST(IndicatorCaptions, StressTableCaptions) {
  EXPECT_EQ(kStressTableTitle, "金利上昇・空室時の年間実収入（4年目以降）");
  EXPECT_EQ(StressOccupancyCaption(90), "入居率 90%");
  EXPECT_EQ(StressRateRiseCaption(0), "金利 +0%");
  EXPECT_EQ(StressRateRiseCaption(3), "金利 +3%");
}

TEST(IndicatorCaptions, ACellSaysWhatItShowsOrWhyItHasNoValue) {
  // The cells lie row by row, four rate rises to a row, so index 4 is the second row's first cell.
  const std::vector<StressCell> cells =
      CalculateStressTable(testing::WorkedExampleSheet({{kInterestRate, "-1"}}));
  // Row 90 %, columns +0 and +1: the rate of −1 % raised by one is 0.
  EXPECT_EQ(StressCellExplanation(cells[4]),
            "入居率 90%・金利 +0% のときの、4年目以降の年間実収入（万円）です。");
  EXPECT_EQ(StressCellExplanation(cells[5]),
            "入居率 90%・金利 +1% の計画は計算できません。"
            "金利が 0 のため、「月返済額①」を計算できません。");
}

// A plan that fails on what was typed fails so in every cell: the cell
// gives the plan's own reason after its headline, the typed text as it is.
TEST(IndicatorCaptions, AnUnreadableInputIsTheReasonTheFailedPlanGives) {
  // The braces would be taken for a placeholder if the typed text were ever used as a format
  // string.
  MemoryPlanSheet sheet = testing::WorkedExampleSheet({{kUnits, "八{1}"}});
  const std::vector<StressCell> cells = CalculateStressTable(sheet);
  const auto failure = CalculatePlan(sheet);
  ASSERT_TRUE(failure);
  // Index 15 is 3 × 4 + 3: the fourth row, 70 %, and its last column, +3 %.
  EXPECT_EQ(StressCellExplanation(cells[15]),
            "入居率 70%・金利 +3% の計画は計算できません。" + FailureReason(*failure, sheet));
  // The comparison above would also hold if both texts had garbled the input in the same way, so
  // the quoted text is looked for by itself.
  EXPECT_NE(FailureReason(*failure, sheet).find("「八{1}」"), std::string::npos);
}

}  // namespace
}  // namespace plan
