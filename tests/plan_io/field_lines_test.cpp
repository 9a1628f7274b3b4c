// The field line format: what FieldLine writes, FieldLines reads back.

#include "plan_io/field_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/plan_fields.h"

namespace {

TEST(FieldLines, WrittenLinesReadBackAsTheSameTexts) {
  plan::MemoryPlanSheet sheet;
  plan::FurtherInputs further;
  std::string input;
  for (const int field : plan::kInputFields) {
    input += plan::FieldLine(field, " 5,000=x " + std::to_string(field));
  }
  for (std::size_t position = 0; position < plan::kFurtherInputCount; ++position) {
    input += plan::FurtherInputLine(position, "\n=" + std::to_string(position));
  }
  EXPECT_EQ(plan::ReadFieldLines(input, sheet, further), std::nullopt);
  for (const int field : plan::kInputFields) {
    EXPECT_EQ(sheet.InputText(field), " 5,000=x " + std::to_string(field));
  }
  for (std::size_t position = 0; position < plan::kFurtherInputCount; ++position) {
    EXPECT_EQ(plan::FurtherInputText(further, position), "\n=" + std::to_string(position));
  }
}

TEST(FieldLines, FurtherInputsAreNamedByTheirKeys) {
  EXPECT_EQ(plan::FurtherInputLine(0, "35"), "Years=35\n");
  plan::MemoryPlanSheet sheet;
  plan::FurtherInputs further;
  EXPECT_EQ(plan::ReadFieldLines("Vacancy=10\nChildren=3\nVacancy=12\n", sheet, further),
            std::nullopt);
  EXPECT_EQ(further.assumptions[plan::AssumptionPosition(plan::Assumption::Vacancy)], "12");
  EXPECT_EQ(further.estate[plan::EstateInputPosition(plan::EstateInput::Children)], "3");
  // What is not given keeps its default.
  EXPECT_EQ(further.assumptions[plan::AssumptionPosition(plan::Assumption::Years)], "35");
  // A key is matched whole and by its case.
  for (const std::string_view line : {"years=35\n", "Year=35\n", "Years =35\n", "Years\n"}) {
    plan::FurtherInputs untouched;
    const auto failure = plan::ReadFieldLines(line, sheet, untouched);
    ASSERT_TRUE(failure.has_value()) << line;
    EXPECT_EQ(failure->problem, plan::ReadProblem::kLineShape) << line;
  }
}

TEST(FieldLines, WriterNamesTheField) { EXPECT_EQ(plan::FieldLine(27, "30"), "Text1(27)=30\n"); }

struct Sink final : plan::FieldLineSink {
  void TakeField(int, std::string&&) override {}
  void TakeName(std::string&&) override {}
  void TakeFurtherInput(std::size_t, std::string&&) override {}
};

struct Fed {
  std::optional<plan::ReadFailure> failure;
  std::size_t bytes;
};

// Feeds start, then the filler over and over, in pieces of the given size,
// until the lines refuse them or a mebibyte has gone in.
Fed FeedEndlessly(plan::FieldLines& lines, const std::string& start, const std::string& filler,
                  std::size_t piece) {
  std::string input = start;
  Fed fed{std::nullopt, 0};
  for (; !fed.failure && fed.bytes < 1 << 20; fed.bytes += piece) {
    while (input.size() < piece) input += filler;
    fed.failure = lines.Feed(std::string_view(input).substr(0, piece));
    input.erase(0, piece);
  }
  return fed;
}

// A line that no continuation makes readable is refused while it is still
// arriving, a little after a message's worth of it, with the failure its
// whole line has: an input without line ends is never gathered whole.
TEST(FieldLines, AnUnreadableLineIsRefusedBeforeItEnds) {
  struct Case {
    const char* name;
    std::string start;   // then the filler for ever
    std::string filler;  // one byte
    plan::ReadProblem problem;
    std::size_t line;
  };
  const Case cases[] = {
      {"NUL", "", std::string(1, '\0'), plan::ReadProblem::kLineShape, 1},
      {"NoShape", "Text1(1)=5\nfoo", "x", plan::ReadProblem::kLineShape, 2},
      {"Index", "Text1(", "9", plan::ReadProblem::kLineShape, 1},
      {"IndexZero", "Text1(0", "x", plan::ReadProblem::kLineShape, 1},
      {"NotAField", "Text1(4)=\x01", "x", plan::ReadProblem::kNotInputField, 1},
      {"Control", "Text1(1)=5\x01", "x", plan::ReadProblem::kRawCharacter, 1},
      {"Zeros", "Text1(1)=", std::string(1, '\0'), plan::ReadProblem::kRawCharacter, 1},
      {"Return", "Text1(1)=5\r", "x", plan::ReadProblem::kRawCharacter, 1},
      {"NotUtf8", "Name=駅\xFF", "x", plan::ReadProblem::kNotUtf8, 1},
      {"Escape", "# note \\q", "x", plan::ReadProblem::kBadEscape, 1},
      // A byte order mark only starts the first line.
      {"LaterByteOrderMark", "Text1(1)=5\n\xEF\xBB\xBF# ", "x", plan::ReadProblem::kLineShape, 2},
      {"LateFault", "Text1(1)=" + std::string(3000, '5') + "\x1B", "5",
       plan::ReadProblem::kRawCharacter, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole, the line ends at last; in pieces of 1, 7 and 4096 bytes it never does.
    Sink whole_sink;
    plan::FieldLines whole(whole_sink);
    auto expected = whole.Feed(c.start + std::string(5000, c.filler[0]) + "\n");
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(expected->problem, c.problem);
    EXPECT_EQ(expected->line, c.line);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
      SCOPED_TRACE(piece);
      Sink sink;
      plan::FieldLines lines(sink);
      const auto [failure, fed] = FeedEndlessly(lines, c.start, c.filler, piece);
      ASSERT_TRUE(failure.has_value()) << "read on for " << fed << " bytes";
      EXPECT_LT(fed, c.start.size() + 8192);
      EXPECT_EQ(failure->problem, expected->problem);
      EXPECT_EQ(failure->line, expected->line);
      EXPECT_EQ(failure->detail.substr(0, 200), expected->detail.substr(0, 200));
      EXPECT_EQ(failure->field, expected->field);
    }
  }
}

// Keeps the length of the last text taken, in characters.
struct LengthSink final : plan::FieldLineSink {
  void TakeField(int, std::string&& text) override { length = plan::FieldLength(text); }
  void TakeName(std::string&& text) override { length = plan::FieldLength(text); }
  void TakeFurtherInput(std::size_t, std::string&& text) override {
    length = plan::FieldLength(text);
  }
  std::size_t length = 0;
};

// A field's text at its longest, every character written as an escape and
// the line ended by CR LF, is read; one character more is refused, however
// it is written. A comment is read whatever its length.
TEST(FieldLines, AFieldIsReadUpToTheMostItHolds) {
  struct Case {
    const char* name;
    std::string key;
    std::string written;  // one character as the line writes it
    std::size_t characters;
    std::size_t count;  // of the failure: 0 for a line refused before its end
  };
  const std::size_t most = plan::kFieldMaxLength;
  const Case cases[] = {
      {"FieldOfEscapes", "Text1(27)=", "\\u0037", most, 0},
      {"NameOfEscapes", "Name=", "\\u000A", most, 0},
      {"FurtherOfEscapes", "MajorRepairCycle=", "\\u005C", most, 0},
      {"FieldOfEmoji", "Text1(1)=", "😀", most, 0},
      {"FieldOfEscapesOneOver", "Text1(27)=", "\\u0037", most + 1, 0},
      {"NameOfEscapesOneOver", "Name=", "\\u000A", most + 1, 0},
      {"FurtherOfEscapesOneOver", "MajorRepairCycle=", "\\u005C", most + 1, 0},
      {"FieldOfDigitsOneOver", "Text1(1)=", "7", most + 1, most + 1},
      {"FieldOfEmojiOneOver", "Text1(1)=", "😀", most + 1, most + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string line = c.key;
    for (std::size_t i = 0; i < c.characters; ++i) line += c.written;
    line += "\r\n";
    for (const std::size_t piece : {std::size_t{7}, std::size_t{65536}, line.size()}) {
      SCOPED_TRACE(piece);
      LengthSink sink;
      plan::FieldLines lines(sink);
      std::optional<plan::ReadFailure> failure;
      for (std::size_t at = 0; !failure && at < line.size(); at += piece) {
        failure = lines.Feed(std::string_view(line).substr(at, piece));
      }
      if (!failure) failure = lines.Finish();
      if (c.characters <= most) {
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(sink.length, most);
        continue;
      }
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->problem, plan::ReadProblem::kFieldTooLong);
      EXPECT_EQ(failure->line, 1u);
      EXPECT_EQ(failure->count, c.count);
      EXPECT_EQ(failure->most, most);
    }
  }
  // A comment carries nothing: it may be of any length.
  Sink sink;
  plan::FieldLines lines(sink);
  const std::string comment = "# " + std::string(1 << 20, 'x') + "\\u000A";
  for (int i = 0; i < 16; ++i) ASSERT_EQ(lines.Feed(comment), std::nullopt);
  EXPECT_EQ(lines.Feed("\n" + std::string(5000, '\n')), std::nullopt);
  EXPECT_EQ(lines.Finish(), std::nullopt);
}

// A line longer than any readable line of its start is refused when it is
// that long, not read on: its key and a full field's text, every character
// an escape, or the header and the longest version. The failure is the one
// the whole line has.
TEST(FieldLines, ALineLongerThanItCanBeIsRefusedBeforeItEnds) {
  struct Case {
    const char* name;
    std::string start;   // then the filler for ever
    std::string filler;  // a character as written
    bool header_required;
    plan::ReadProblem problem;
    std::size_t line;
    int field;
    std::string detail;
  };
  const Case cases[] = {
      {"Field", "Text1(1)=", "7", false, plan::ReadProblem::kFieldTooLong, 1, 1, ""},
      {"FieldOfEscapes", "Text1(27)=", "\\u0037", false, plan::ReadProblem::kFieldTooLong, 1, 27,
       ""},
      {"FieldOfFullWidth", "Text1(2)=", "７", false, plan::ReadProblem::kFieldTooLong, 1, 2, ""},
      {"Name", "Name=", "x", false, plan::ReadProblem::kFieldTooLong, 1, 0, ""},
      {"Further", "Text1(1)=5\r\nYears=", "5", false, plan::ReadProblem::kFieldTooLong, 2, 0,
       "Years"},
      {"InAPlanFile", std::string(plan::kPlanFileHeader) + "\nOtherAssets=", "0", true,
       plan::ReadProblem::kFieldTooLong, 2, 0, "OtherAssets"},
      {"NotAField", "Text1(4)=", "1", false, plan::ReadProblem::kNotInputField, 1, 4, ""},
      {"Header", "\xEF\xBB\xBF" + std::string(plan::kPlanFileHeaderStart),
       std::to_string(plan::kPlanFileVersion), false, plan::ReadProblem::kNoHeader, 1, 0, ""},
      {"NoHeader", "Text1(1)=", "5", true, plan::ReadProblem::kNoHeader, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sink whole_sink;
    plan::FieldLines whole(whole_sink, {.header_required = c.header_required});
    std::string line = c.start;
    while (line.size() < c.start.size() + plan::kMostFieldTextBytes + 100) line += c.filler;
    const auto expected = whole.Feed(line + "\n");
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(expected->problem, c.problem);
    EXPECT_EQ(expected->line, c.line);
    EXPECT_EQ(expected->field, c.field);
    EXPECT_EQ(expected->detail, c.detail);
    for (const std::size_t piece : {std::size_t{7}, std::size_t{4096}, std::size_t{65536}}) {
      SCOPED_TRACE(piece);
      Sink sink;
      plan::FieldLines lines(sink, {.header_required = c.header_required});
      const auto [failure, fed] = FeedEndlessly(lines, c.start, c.filler, piece);
      ASSERT_TRUE(failure.has_value()) << "read on for " << fed << " bytes";
      EXPECT_LE(fed, c.start.size() + plan::kMostFieldTextBytes + 2 + piece);
      EXPECT_EQ(failure->problem, expected->problem);
      EXPECT_EQ(failure->line, expected->line);
      EXPECT_EQ(failure->field, expected->field);
      EXPECT_EQ(failure->detail, expected->detail);
      EXPECT_EQ(failure->count, 0u);
    }
  }
}

}  // namespace
