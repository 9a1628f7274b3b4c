#include "wording/text_template.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "wording/input_output_reason.h"

namespace {

TEST(FillTemplate, PutsEachValueInItsNumberedPlace) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"{1}の {2} 行目", "標準入力の 3 行目"},
           {"{2}、{1}、{2}", "3、標準入力、3"},  // reordered and repeated
           {"{3} {0} {} {1", "{3} {0} {} {1"},   // no such value: as written
           {"「{1}」", "「標準入力」"},
       }) {
    EXPECT_EQ(plan::FillTemplate(c.pattern, {"標準入力", "3"}), c.expected) << c.pattern;
  }
  // A value holding a place is not filled again.
  EXPECT_EQ(plan::FillTemplate("{1}{2}", {"{2}", "x"}), "{2}x");
}

// No error is ever told in the system's English words.
TEST(InputOutputReason, IsJapaneseForEveryError) {
  for (int error = 1; error < 140; ++error) {
    const std::string reason = plan::InputOutputReason(error);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << reason;
  }
  EXPECT_EQ(plan::InputOutputReason(EAGAIN),
            "待たずに読み書きする設定のため、今は読み書きできません");
  EXPECT_EQ(plan::InputOutputReason(1000), "システムのエラーです（エラー番号 1000）");
}

}  // namespace

TEST(AsSentence, EndsTheHeadlineWithAFullStop) {
  EXPECT_EQ(plan::AsSentence("計算できませんでした"), "計算できませんでした。");
}
