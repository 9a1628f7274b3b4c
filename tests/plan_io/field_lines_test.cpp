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
      std::string input = c.start;
      std::optional<plan::ReadFailure> failure;
      std::size_t fed = 0;
      for (; !failure && fed < 1 << 20; fed += piece) {
        while (input.size() < piece) input += c.filler;
        failure = lines.Feed(std::string_view(input).substr(0, piece));
        input.erase(0, piece);
      }
      ASSERT_TRUE(failure.has_value()) << "read on for " << fed << " bytes";
      EXPECT_LT(fed, c.start.size() + 8192);
      EXPECT_EQ(failure->problem, expected->problem);
      EXPECT_EQ(failure->line, expected->line);
      EXPECT_EQ(failure->detail.substr(0, 200), expected->detail.substr(0, 200));
      EXPECT_EQ(failure->field, expected->field);
    }
  }
}

// A long line that may still be readable is read to its end.
TEST(FieldLines, ALongReadableLineIsReadToItsEnd) {
  for (const std::string& line :
       {"Text1(1)=" + std::string(100000, '5'), "# " + std::string(100000, 'x'),
        "Name=" + std::string(30000, 'x') + "\\u000A", std::string(5000, '\n')}) {
    plan::MemoryPlanSheet sheet;
    Sink sink;
    plan::FieldLines lines(sink);
    for (std::size_t at = 0; at < line.size(); at += 1000) {
      ASSERT_EQ(lines.Feed(std::string_view(line).substr(at, 1000)), std::nullopt) << at;
    }
    EXPECT_EQ(lines.Feed("\n"), std::nullopt);
    EXPECT_EQ(lines.Finish(), std::nullopt);
  }
}

}  // namespace
