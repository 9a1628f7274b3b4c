// The further inputs are described twice by position, their figures in
// calc and their words here: a row left out of either would leave an input
// with an empty key or caption, or words that belong to its neighbour.

#include "wording/further_input_captions.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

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
    } else if (row.kind == FurtherInputKind::kChoice) {
      // A list: a word for each of its texts, each text one the
      // calculations take, no unit.
      EXPECT_TRUE(words.check_caption.empty());
      EXPECT_TRUE(words.unit.empty());
      ASSERT_EQ(words.choice_words.size(), row.choices.size());
      ASSERT_GE(row.choices.size(), 2u);
      for (std::size_t i = 0; i < row.choices.size(); ++i) {
        EXPECT_FALSE(words.choice_words[i].empty());
        EXPECT_TRUE(Accepts(row, row.choices[i])) << row.choices[i];
        EXPECT_EQ(ChoiceOf(position, row.choices[i]), i);
      }
      EXPECT_TRUE(ChoiceOf(position, row.default_text).has_value());
      EXPECT_TRUE(ChoiceOf(position, row.older_text).has_value());
    } else {
      EXPECT_TRUE(words.check_caption.empty());
      EXPECT_TRUE(words.choice_words.empty());
      EXPECT_FALSE(words.unit.empty());
    }
  }
}

// A choice's text reads as its number reads, and its word and the note
// beside it follow; a text that is none of its choices has neither.
TEST(FurtherInputTables, AChoiceReadsAsItsWord) {
  const std::size_t tax_method = FurtherInputPosition(Assumption::TaxMethod);
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"1", "累進"},   {"0", "一定"},       {"１", "累進"},     {" 0 ", "一定"},
      {"1.0", "累進"}, {"2", std::nullopt}, {"", std::nullopt}, {"累進", std::nullopt},
  };
  for (const auto& [text, word] : cases) {
    EXPECT_EQ(FurtherInputChoiceWord(tax_method, text), word) << text;
    EXPECT_EQ(FurtherInputNote(tax_method, text), word.value_or("")) << text;
  }
  EXPECT_EQ(FurtherInputNote(FurtherInputPosition(Assumption::Years), "x"), "年");
  EXPECT_EQ(RefusedFurtherChoiceMessage(tax_method, "2"),
            "「税の計算」は一覧から選んでください（TaxMethod は 1「累進」か 0「一定」です。"
            "入力：「2」）。");
}

}  // namespace
}  // namespace plan
