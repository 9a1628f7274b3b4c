// The further inputs are described twice by position, their figures in
// calc and their words here: a row left out of either would leave an input
// with an empty key or caption, or words that belong to its neighbour.

#include "wording/further_input_captions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/number_text.h"

namespace plan {
namespace {

bool Accepts(const FurtherInputRow& row, std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  return parsed.ok() && row.range.Contains(parsed.value);
}

TEST(FurtherInputTables, EveryInputHasItsRowInBoth) {
  std::set<std::string_view> keys;
  std::set<std::string_view> captions;
  for (std::size_t position = 0; position < kFurtherInputCount; ++position) {
    const FurtherInputRow& row = kFurtherInputRows[position];
    const FurtherInputWords& words = FurtherInputWordsAt(position);
    SCOPED_TRACE(std::string(row.key));
    EXPECT_FALSE(row.key.empty());
    EXPECT_TRUE(keys.insert(row.key).second) << "a key twice";
    EXPECT_FALSE(words.caption.empty());
    EXPECT_TRUE(captions.insert(words.caption).second) << "a caption twice";
    EXPECT_FALSE(words.meaning.empty());
    EXPECT_TRUE(Accepts(row, row.default_text));
    EXPECT_TRUE(Accepts(row, row.older_text));
    if (row.kind == FurtherInputKind::kYesNo) {
      // A check box: its own words, no unit, and a choice the box can show.
      EXPECT_FALSE(words.check_caption.empty());
      EXPECT_TRUE(words.unit.empty());
      EXPECT_TRUE(YesNoOf(row.default_text).has_value());
      EXPECT_TRUE(YesNoOf(row.older_text).has_value());
    } else {
      EXPECT_TRUE(words.check_caption.empty());
      EXPECT_FALSE(words.unit.empty());
    }
  }
}

}  // namespace
}  // namespace plan
