// The field line format: what FieldLine writes, FieldLines reads back.

#include "plan_io/field_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/plan_fields.h"

namespace {

TEST(FieldLines, WrittenLinesReadBackAsTheSameTexts) {
  plan::MemoryPlanSheet sheet;
  std::string input;
  for (const int field : plan::kInputFields) {
    input += plan::FieldLine(field, " 5,000=x " + std::to_string(field));
  }
  EXPECT_EQ(plan::ReadFieldLines(input, sheet), std::nullopt);
  for (const int field : plan::kInputFields) {
    EXPECT_EQ(sheet.InputText(field), " 5,000=x " + std::to_string(field));
  }
}

TEST(FieldLines, WriterNamesTheField) { EXPECT_EQ(plan::FieldLine(27, "30"), "Text1(27)=30\n"); }

}  // namespace
