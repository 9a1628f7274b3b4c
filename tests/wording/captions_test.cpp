/*
 * Pins the Japanese captions by which messages and other texts name the plan's fields, addressed
 * by control array and index. Samples are compared as whole strings, then every input and result
 * field is checked for a caption that no other field shares.
 */
#include "wording/captions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace plan {
namespace {

// The field captions are made of the window's caption labels.
TEST(Captions, FieldCaptionsComeFromTheLabelsBesideTheFields) {
  EXPECT_EQ(FieldCaption({FieldArray::Text1, 1}), "建築費");
  // The half-width and the ideographic space inside the caption are part of the expected text.
  EXPECT_EQ(FieldCaption({FieldArray::Text1, 5}), "家 　賃");
  EXPECT_EQ(FieldCaption({FieldArray::Text1, 17}), "坪");
  EXPECT_EQ(FieldCaption({FieldArray::Text1, 23}), "％");
  EXPECT_EQ(FieldCaption({FieldArray::Text1, 26}), "金利（元利均等）");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 1}), "建築費総費用合計");
  // Where a heading and a row label together name the field, one space joins them.
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 2}), "家賃収入 月額収入");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 9}), "収入合計② 年間収入");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 10}), "固定資産税 土地（時価）");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 13}), "管理費（修繕費） 家賃");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 19}), "年間収支合計");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 20}), "1年目 年間家賃収入");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 53}), "10年目 年間実収入");
  EXPECT_EQ(FieldCaption({FieldArray::Lbl, 61}), "30年目 年間収入金合計");
}

TEST(Captions, EveryFieldHasACaptionOfItsOwn) {
  // One set serves both loops, so a result field may not share a caption with an input field
  // either; insert() reports false in second for a repeat.
  std::set<std::string> seen;
  for (const int index : kInputFields) {
    EXPECT_TRUE(seen.insert(FieldCaption({FieldArray::Text1, index})).second) << index;
  }
  for (int index = 1; index <= kResultFieldCount; ++index) {
    const std::string caption = FieldCaption({FieldArray::Lbl, index});
    EXPECT_FALSE(caption.empty()) << index;
    // Lbl(17) repeats Lbl(15) under the balance block's own caption.
    EXPECT_TRUE(seen.insert(caption).second) << index << " " << caption;
  }
}

TEST(Captions, LabelsWithoutACaptionAreEmpty) {
  for (const int missing : {16, 42, 47, 48, 49, 51}) {
    EXPECT_EQ(CaptionText({CaptionArray::Label1, missing}), "") << missing;
  }
  EXPECT_EQ(CaptionText({CaptionArray::Label2, 4}), "");
  // The name is made of array and index, so it does not depend on a caption.
  EXPECT_EQ(CaptionName({CaptionArray::Label1, 28}), "Label1(28)");
}

}  // namespace
}  // namespace plan
