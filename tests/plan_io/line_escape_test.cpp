// The escape at the edges of what it escapes: each character just inside
// and just outside the ranges a line cannot carry is written, read back
// from its escape in either case of hexadecimal digits, and refused when it
// stands raw in a line where it must have been escaped.

#include "plan_io/line_escape.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "calc/utf8.h"

namespace {

struct Edge {
  char32_t c;
  bool escaped;
};

constexpr Edge kEdges[] = {
    {0x00, true},      {0x09, true},   {0x0A, true},    {0x0D, true},    {0x1F, true},
    {0x20, false},     {0x5B, false},  {0x5C, true},    {0x5D, false},   {0x7E, false},
    {0x7F, true},      {0x80, true},   {0x9F, true},    {0xA0, false},   {0x2027, false},
    {0x2028, true},    {0x2029, true}, {0x202A, false}, {0xFEFF, false}, {0xFFFF, false},
    {0x10FFFF, false},
};

std::string Utf8(char32_t c) {
  std::string text;
  plan::AppendUtf8(text, c);
  return text;
}

// "\u001F": the escape as this program writes it, upper case.
std::string EscapeOf(char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escape = "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) escape.push_back(kDigits[(c >> shift) & 0xF]);
  return escape;
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(LineEscape, EscapesExactlyTheCharactersALineCannotCarry) {
  for (const Edge& edge : kEdges) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(edge.c));
    const std::string character = Utf8(edge.c);
    EXPECT_EQ(plan::MustBeEscaped(edge.c), edge.escaped);
    const std::string written = edge.escaped ? EscapeOf(edge.c) : character;
    EXPECT_EQ(plan::EscapedText("1" + character + "2"), "1" + written + "2");

    // Every escape reads back, in upper or lower case as a person may type
    // it, whether the character needed it or not.
    if (edge.c <= 0xFFFF) {
      for (const std::string& typed : {EscapeOf(edge.c), LowerCase(EscapeOf(edge.c))}) {
        std::string text = "1" + typed + "2";
        EXPECT_EQ(plan::UnescapeInPlace(text), std::nullopt) << typed;
        EXPECT_EQ(text, "1" + character + "2") << typed;
      }
    }

    // Raw in a line, a character that must be escaped is refused, whether
    // the line is whole or still arriving; any other stands for itself.
    const std::string line = "1" + character + "2";
    std::string text = line;
    const auto failure = plan::UnescapeInPlace(text);
    std::size_t from = 0;
    EXPECT_EQ(plan::EndOfFirstFault(line, from).has_value(), edge.escaped);
    if (!edge.escaped) {
      EXPECT_EQ(failure, std::nullopt);
      EXPECT_EQ(text, line);
    } else {
      ASSERT_TRUE(failure.has_value());
      // A raw backslash starts an escape that is not one.
      EXPECT_EQ(failure->problem,
                edge.c == U'\\' ? plan::ReadProblem::kBadEscape : plan::ReadProblem::kRawCharacter);
    }
  }
}

}  // namespace
