#include "wording/message_quote.h"

#include <gtest/gtest.h>

#include <string>

namespace plan {
namespace {

using namespace std::string_literals;

TEST(QuoteForMessage, KeepsOrdinaryTextAndCutsLongText) {
  EXPECT_EQ(QuoteForMessage("５千万"), "５千万");
  EXPECT_EQ(QuoteForMessage("😀abc"), "😀abc");
  EXPECT_EQ(QuoteForMessage("あいうえお", 3), "あいう…");
  EXPECT_EQ(QuoteForMessage(std::string(1000000, '7'), 2), "77…");
  EXPECT_EQ(QuoteForMessage("abc", 3), "abc");
}

TEST(QuoteForMessage, ShowsWhatCannotBeShownAsReplacementCharacters) {
  const std::string r = "\uFFFD";
  EXPECT_EQ(QuoteForMessage("1\n2\t3\0"s), "1" + r + "2" + r + "3" + r);
  EXPECT_EQ(QuoteForMessage("\xff\xfe"), r + r);
  EXPECT_EQ(QuoteForMessage("\xe3\x81"), r + r);          // a cut sequence
  EXPECT_EQ(QuoteForMessage("\xc0\xaf"), r + r);          // an overlong '/'
  EXPECT_EQ(QuoteForMessage("\xed\xa0\x80"), r + r + r);  // a lone surrogate
  EXPECT_EQ(QuoteForMessage("a\u202Eb\u200Fc"), "a" + r + "b" + r + "c");
}

}  // namespace
}  // namespace plan
