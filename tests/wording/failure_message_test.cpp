/*
 * Checks what the user reads when a plan cannot be calculated. Each case changes a few inputs of
 * the worked example, runs the calculation until it stops, and compares two texts made from the
 * failure: the reason, which also needs the sheet to quote what was typed, and the location.
 */
#include "wording/failure_message.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/memory_plan_sheet.h"
#include "number_texts.h"
#include "worked_example.h"

namespace plan {
namespace {

struct MessageCase {
  // Pairs of a Text1 index and its new text; inputs not listed keep the worked example's values.
  std::vector<std::pair<int, std::string>> changes;
  std::string reason;
  // The step and the result field being calculated, not the faulty input: an empty Text1(1) is
  // located at Lbl(1).
  std::string location;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.location; }

class FailureMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(FailureMessage, SaysWhatWentWrongInTheUsersWords) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet(GetParam().changes);
  const auto failure = CalculatePlan(sheet);
  // ASSERT, not EXPECT, because the lines below dereference the failure.
  ASSERT_TRUE(failure);
  EXPECT_EQ(FailureReason(*failure, sheet), GetParam().reason);
  EXPECT_EQ(FailureLocation(*failure), GetParam().location);
}

// Several cases sit at the limit of a double, about 1.797e308. 400 nines lie beyond it, so the
// input itself is reported as too large; 1 with 308 zeros still reads as a number, so the failure
// comes from the calculation. With the largest double as rent, the stored result begins
// 179769313486232 and is thus rounded up past 1.7976931348623157e308; it fails only when step 6
// reads it back. Long texts are quoted by their first twenty characters.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureMessage,
    ::testing::Values(
        MessageCase{{{1, ""}},
                    "「建築費」に数値を入力してください。（空欄です）",
                    "手順 2、Lbl(1)「建築費総費用合計」"},
        MessageCase{{{5, "6万円x"}},
                    "「家 　賃」に数値を入力してください。（入力：「6万円x」）",
                    "手順 3、Lbl(2)「家賃収入 月額収入」"},
        // A figure typed with a unit: the field's own unit is named.
        MessageCase{{{1, "5,000万円"}},
                    "「建築費」は単位（万円）を付けずに数値だけを入力してください。（入力：「5,"
                    "000万円」）",
                    "手順 2、Lbl(1)「建築費総費用合計」"},
        MessageCase{
            {{5, "6万"}},
            "「家 　賃」は単位（万円）を付けずに数値だけを入力してください。（入力：「6万」）",
            "手順 3、Lbl(2)「家賃収入 月額収入」"},
        MessageCase{
            {{8, "１０戸"}},
            "「世帯数」は単位（世帯）を付けずに数値だけを入力してください。（入力：「１０戸」）",
            "手順 3、Lbl(2)「家賃収入 月額収入」"},
        MessageCase{
            {{26, " 2.5% "}},
            "「金利（元利均等）」は単位（％）を付けずに数値だけを入力してください。（入力：「 "
            "2.5% 」）",
            "手順 18、Lbl(15)「月返済額①」"},
        MessageCase{
            {{27, "30年"}},
            "「返済期間」は単位（年）を付けずに数値だけを入力してください。（入力：「30年」）",
            "手順 18、Lbl(15)「月返済額①」"},
        // An invisible character copied with the number is shown by its code.
        MessageCase{{{1, "5000\u200B"}},
                    "「建築費」に数値を入力してください。（入力：「5000<U+200B>」）",
                    "手順 2、Lbl(1)「建築費総費用合計」"},
        MessageCase{{{18, std::string(400, '9')}},
                    "「坪単価」の数値が大きすぎます。（入力：「99999999999999999999…」）",
                    "手順 13、Lbl(10)「固定資産税 土地（時価）」"},
        MessageCase{{{27, "0"}},
                    "返済期間が 0 のため、「月返済額①」を計算できません。",
                    "手順 18、Lbl(15)「月返済額①」"},
        MessageCase{{{26, "０"}},
                    "金利が 0 のため、「月返済額①」を計算できません。",
                    "手順 18、Lbl(15)「月返済額①」"},
        MessageCase{{{27, "30000"}},
                    "「返済期間」の値が大きすぎるため、「月返済額①」を計算できません。",
                    "手順 18、Lbl(15)「月返済額①」"},
        MessageCase{{{26, "7500"}},
                    "「金利（元利均等）」の値が大きすぎるため、「月返済額①」を計算できません。",
                    "手順 18、Lbl(15)「月返済額①」"},
        MessageCase{{{25, "1" + std::string(308, '0')}, {26, "1200"}, {27, "1"}},
                    "「月返済額①」を計算できません。計算結果が大きすぎます。",
                    "手順 18、Lbl(15)「月返済額①」"},
        MessageCase{{{26, "-2400"}, {27, "0.01"}},
                    "「月返済額①」を計算できません。計算結果が数値になりません。",
                    "手順 18、Lbl(15)「月返済額①」"},
        MessageCase{{{5, "5" + std::string(306, '0')}, {8, "1"}},
                    "「5年目 年間収入金合計」を計算できません。計算結果が大きすぎます。",
                    "手順 30、Lbl(58)「5年目 年間収入金合計」"},
        MessageCase{{{5, std::string(testing::kLargestDoubleText)}, {8, "1"}},
                    "「家賃収入 "
                    "月額収入」の値が大きすぎて読み取れません。（値：「17976931348623200000…」）",
                    "手順 6、Lbl(5)「収入合計② 月額収入」"}));

}  // namespace
}  // namespace plan
