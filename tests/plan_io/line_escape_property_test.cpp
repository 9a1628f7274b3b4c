// Property: every text a field can hold comes back exactly from its escaped
// line, and the line holds nothing a line-splitting reader or a terminal
// would act on.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "calc/utf8.h"
#include "plan_io/field_limit.h"
#include "plan_io/line_escape.h"
#include "plan_io/plan_file.h"

namespace {

// What every text is drawn from: the characters a line cannot carry, the
// escape's own letters, what stands around numbers (blanks, U+00A0,
// full-width forms, "="), invisible and reordering characters, and any code
// point at all.
constexpr auto kTricky = std::to_array<char32_t>(
    {U'\n', U'\r',  U'\t',  0x00,   0x0B,   0x0C,   0x1B,   0x1C,   0x7F,   0x80,     0x85,
     0x9B,  0x9F,   0x2028, 0x2029, U'\\',  U'u',   U'0',   U'A',   U'=',   U' ',     U'#',
     0xA0,  0x3000, 0xFF10, 0xFF0C, 0xFF0E, 0x200B, 0xFEFF, 0x202E, 0xFFFD, 0x10FFFF, 0x1F600});

char32_t RandomCharacter(std::mt19937& random) {
  switch (random() % 3) {
    case 0:
      return kTricky[random() % kTricky.size()];
    case 1:
      return 0x20 + random() % 0x5F;
    default:
      for (;;) {
        const char32_t c = random() % 0x110000;
        if (c < 0xD800 || c > 0xDFFF) return c;
      }
  }
}

std::string RandomText(std::mt19937& random, std::size_t most_characters) {
  std::string text;
  const std::size_t characters = random() % (most_characters + 1);
  for (std::size_t i = 0; i < characters; ++i) plan::AppendUtf8(text, RandomCharacter(random));
  return text;
}

// Whether the text holds a character that a universal-newline reader takes as
// a line end, or that a terminal acts on.
bool HoldsLineBreakerOrControl(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const plan::Decoded decoded = plan::DecodeUtf8(text, pos);
    const char32_t c = decoded.code_point;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) return true;
    pos += decoded.size;
  }
  return false;
}

TEST(LineEscapeProperty, EveryTextComesBackExactly) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomText(random, 24);
    std::string line = plan::EscapedText(text);
    EXPECT_FALSE(HoldsLineBreakerOrControl(line)) << line;
    EXPECT_EQ(plan::UnescapeInPlace(line), std::nullopt) << text;
    EXPECT_EQ(line, text);
  }
}

TEST(LineEscapeProperty, EveryPlanComesBackExactlyFromItsFile) {
  std::mt19937 random(17);
  for (int round = 0; round < 500; ++round) {
    plan::PlanFile plan;
    plan.name = RandomText(random, 12);
    for (std::string& text : plan.texts) text = RandomText(random, 12);
    const std::string file = plan::PlanFileText(plan);
    const auto read = plan::ReadPlanFile(file);
    ASSERT_TRUE(std::holds_alternative<plan::PlanFile>(read)) << file;
    EXPECT_EQ(std::get<plan::PlanFile>(read).name, plan.name);
    EXPECT_EQ(std::get<plan::PlanFile>(read).texts, plan.texts);
  }
}

// The largest plan the window can hold, every character escaped, still
// opens.
TEST(LineEscapeProperty, FullFieldsOfEscapesFitInAPlanFile) {
  plan::PlanFile plan;
  plan.name = std::string(plan::kFieldMaxLength, '\x1b');
  for (std::string& text : plan.texts) text = std::string(plan::kFieldMaxLength, '\n');
  for (std::size_t position = 0; position < plan::kFurtherInputCount; ++position)
    plan::FurtherInputText(plan.further, position) = std::string(plan::kFieldMaxLength, '\\');
  const auto read = plan::ReadPlanFile(plan::PlanFileText(plan));
  ASSERT_TRUE(std::holds_alternative<plan::PlanFile>(read));
  EXPECT_EQ(std::get<plan::PlanFile>(read).texts, plan.texts);
  EXPECT_EQ(std::get<plan::PlanFile>(read).further, plan.further);
}

}  // namespace
