#include "wording/page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace plan {
namespace {

// The note of a cut figure: whole up to kMostNoteCharacters characters
// (not bytes), beyond that its start and its end around the count of the
// characters left out, never a character split, the invisible ones named.
TEST(CutFigureNote, GivesTheWholeTextOrItsStartAndEnd) {
  const std::string emoji = "😀";  // four bytes, one character
  std::string emojis;
  for (int i = 0; i < 300; ++i) emojis += emoji;
  std::string more_emojis = emojis;
  for (int i = 0; i < 100; ++i) more_emojis += "😁";
  std::string start;
  for (int i = 0; i < 240; ++i) start += emoji;
  std::string end;
  for (int i = 0; i < 60; ++i) end += "😁";
  const std::string digits = "1" + std::string(4998, '0') + "2";
  const struct {
    std::string whole;
    std::string note;
  } cases[] = {
      {"-99999999999999999999", "※3 建築費総費用合計: -99999999999999999999"},
      {emojis, "※3 建築費総費用合計: " + emojis},
      {more_emojis, "※3 建築費総費用合計: " + start + "…（100 文字省略）…" + end},
      {digits, "※3 建築費総費用合計: " + digits.substr(0, 240) + "…（4700 文字省略）…" +
                   digits.substr(digits.size() - 60)},
      {"5000\u200B", "※3 建築費総費用合計: 5000<U+200B>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutFigureNote(3, "建築費総費用合計", c.whole), c.note);
  }
  EXPECT_EQ(CutFigureMark(12), "※12");
}

}  // namespace
}  // namespace plan
