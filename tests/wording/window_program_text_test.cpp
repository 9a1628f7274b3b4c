/*
 * Checks the messages for a window program that cannot start as asked: an argument it refuses, a
 * display it cannot open, a platform that is not there. They are worded in Japanese and English,
 * and control or direction characters in a quoted value are written as their code points.
 */
#include "wording/window_program_text.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

TEST(ArgumentRefusalText, SaysWhyInBothLanguagesAndQuotesTheArgument) {
  EXPECT_EQ(ArgumentRefusalText(ArgumentRefusal::kUnknown, "--bogus"),
            "使えない引数です / unknown argument: --bogus");
  EXPECT_EQ(ArgumentRefusalText(ArgumentRefusal::kValueMissing, "-style"),
            "値がありません / value missing: -style");
  EXPECT_EQ(ArgumentRefusalText(ArgumentRefusal::kNotOffered, "-stylesheet"),
            "この Qt のオプションは使えません / this Qt option is not taken: -stylesheet");
  EXPECT_EQ(ArgumentRefusalText(ArgumentRefusal::kValueAttached, "-platform=x\u202E"),
            "値は「=」でつながず、次の引数に書いてください / give the value as the next "
            "argument, not after '=': -platform=x<U+202E>");
}

TEST(NoDisplayText, NamesTheDisplayOrSaysThereIsNone) {
  // Only the first line is compared, as the message goes on after it.
  EXPECT_EQ(NoDisplayText(":97").substr(0, NoDisplayText(":97").find('\n')),
            "画面（ディスプレイ「:97」）を開けなかったため、ウィンドウを表示できません。");
  EXPECT_NE(NoDisplayText("").find("DISPLAY が設定されていません"), std::string::npos);
  EXPECT_NE(NoDisplayText("").find("No display could be opened"), std::string::npos);
  // Written out as a code point, the line break in the name cannot split the message.
  EXPECT_NE(NoDisplayText(":1\n").find("「:1<U+000A>」"), std::string::npos);
}

TEST(NoPlatformText, NamesThePlatformAndThoseThereAre) {
  const std::string text = NoPlatformText("nonexistent", "xcb, offscreen");
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "表示の仕組み「nonexistent」がこの環境にないため、ウィンドウを表示できません。");
  EXPECT_NE(text.find("-platform には次のどれかを指定してください：xcb, offscreen\n"),
            std::string::npos);
  EXPECT_NE(text.find("The window system 'nonexistent' is not available here"), std::string::npos);
  // With no platforms to list, the advice to choose one is left out.
  EXPECT_EQ(NoPlatformText("x", "").find("-platform には"), std::string::npos);
  EXPECT_NE(NoPlatformText("x\x1B", "").find("「x<U+001B>」"), std::string::npos);
}

}  // namespace
}  // namespace plan
