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

TEST(QuoteForMessage, ShowsInvalidUtf8AsReplacementCharacters) {
  const std::string r = "\uFFFD";
  EXPECT_EQ(QuoteForMessage("\xff\xfe"), r + r);
  EXPECT_EQ(QuoteForMessage("\xe3\x81"), r + r);          // a cut sequence
  EXPECT_EQ(QuoteForMessage("\xc0\xaf"), r + r);          // an overlong '/'
  EXPECT_EQ(QuoteForMessage("\xed\xa0\x80"), r + r + r);  // a lone surrogate
}

// What shows nothing on the screen is named by its code, so that a field
// that looks right tells why it failed.
TEST(QuoteForMessage, NamesInvisibleCharactersByTheirCode) {
  EXPECT_EQ(QuoteForMessage("1\n2\t3\0"s), "1<U+000A>2<U+0009>3<U+0000>");
  EXPECT_EQ(QuoteForMessage("5000\u200B"), "5000<U+200B>");
  EXPECT_EQ(QuoteForMessage("\uFEFF5\u2060000\u00AD"), "<U+FEFF>5<U+2060>000<U+00AD>");
  EXPECT_EQ(QuoteForMessage("a\u202Eb\u200Fc\u2066d\u061C"),
            "a<U+202E>b<U+200F>c<U+2066>d<U+061C>");
  EXPECT_EQ(QuoteForMessage("\x7f\u0085\U000E0041"), "<U+007F><U+0085><U+E0041>");
  // A named character counts as one towards the cut.
  EXPECT_EQ(QuoteForMessage("\u200B\u200B\u200B", 2), "<U+200B><U+200B>…");
  // Blanks that the number texts do not take as blanks, and fillers that
  // look like one: 「5000 」 must not look like an accepted blank.
  EXPECT_EQ(QuoteForMessage("5000\u2002"), "5000<U+2002>");
  EXPECT_EQ(QuoteForMessage("\u2000\u200A\u202F\u205F\u2800\u115F\u1160", 7),
            "<U+2000><U+200A><U+202F><U+205F><U+2800><U+115F><U+1160>");
  // Visible text is left alone, the ideographic space and emoji among it.
  EXPECT_EQ(QuoteForMessage("５\u3000０"), "５\u3000０");
}

// A path in a message: quoted like a field, on lines that fit the message,
// broken after a folder's '/' where a line has one.
TEST(QuotePathForMessage, WrapsALongPathAfterItsFolders) {
  EXPECT_EQ(QuotePathForMessage("/home/a/plan.pdf"), "/home/a/plan.pdf");
  const std::string folder(50, 'f');
  EXPECT_EQ(QuotePathForMessage("/" + folder + "/" + std::string(30, 'n') + ".pdf"),
            "/" + folder + "/\n" + std::string(30, 'n') + ".pdf");
  // No '/' to break after: the line is broken where it is full.
  const std::string lines = QuotePathForMessage(std::string(130, 'x'));
  EXPECT_EQ(lines,
            std::string(60, 'x') + "\n" + std::string(60, 'x') + "\n" + std::string(10, 'x'));
  // Wide characters take two columns; a named character is never split.
  EXPECT_EQ(QuotePathForMessage(std::string(58, 'x') + "\u202E"),
            std::string(58, 'x') + "\n<U+202E>");
  std::string wide;
  for (int i = 0; i < 30; ++i) wide += "あ";
  EXPECT_EQ(QuotePathForMessage(wide + "い"), wide + "\nい");
  EXPECT_TRUE(QuotePathForMessage(std::string(5000, '/')).ends_with("…"));
}

}  // namespace
}  // namespace plan
