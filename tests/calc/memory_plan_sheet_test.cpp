/*
 * Checks the in-memory sheet as plain storage: texts come back exactly as written, indices without
 * a field throw, and copies are independent of their source. Inputs and results are separate sets
 * of fields, reached by their own setters and getters; CopyToResult moves a text from either set
 * into a result.
 */
#include "calc/memory_plan_sheet.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "worked_example.h"

namespace plan {
namespace {

TEST(MemoryPlanSheet, StartsEmptyAndReadsBackWhatWasWritten) {
  MemoryPlanSheet sheet;
  // Input indices have gaps, so they are taken from kInputFields; results run from 1 without a
  // gap.
  for (const int i : kInputFields) EXPECT_EQ(sheet.InputText(i), "");
  for (int i = 1; i <= kResultFieldCount; ++i) EXPECT_EQ(sheet.ResultText(i), "");
  for (const auto& [field, text] : testing::kWorkedExampleInputs) sheet.SetInputText(field, text);
  for (int i = 1; i <= kResultFieldCount; ++i)
    sheet.SetResultText(i, testing::WorkedExampleResult(i));
  for (const auto& [field, text] : testing::kWorkedExampleInputs)
    EXPECT_EQ(sheet.InputText(field), text);
  for (int i = 1; i <= kResultFieldCount; ++i)
    EXPECT_EQ(sheet.ResultText(i), testing::WorkedExampleResult(i));
}

TEST(MemoryPlanSheet, IndicesWithoutAFieldAreRejected) {
  MemoryPlanSheet sheet;
  for (const int i : {0, 4, 9, 16, 24, 28, -1}) EXPECT_THROW(sheet.InputText(i), std::out_of_range);
  EXPECT_THROW(sheet.SetInputText(4, "1"), std::out_of_range);
  // Zero and 62 lie just outside the results, whose numbering starts at 1.
  for (const int i : {0, 62}) EXPECT_THROW(sheet.SetResultText(i, "1"), std::out_of_range);
}

// A copied input stays as it was copied, whatever happens to the input or
// the copy afterwards.
TEST(MemoryPlanSheet, CopiesStayApartFromTheirSource) {
  MemoryPlanSheet sheet;
  sheet.SetInputText(1, "5000");
  sheet.CopyToResult({FieldArray::Text1, 1}, 11);
  sheet.SetInputText(1, "6000");
  EXPECT_EQ(sheet.ResultText(11), "5000");
  EXPECT_EQ(sheet.InputText(1), "6000");
  sheet.SetResultText(11, "1");
  EXPECT_EQ(sheet.ResultText(11), "1");
  EXPECT_EQ(sheet.InputText(1), "6000");
  sheet.SetResultText(5, "60");
  // A result can be the source too, and it is copied by value in the same way: field 16 keeps "60"
  // after field 5 changes.
  sheet.CopyToResult({FieldArray::Lbl, 5}, 16);
  sheet.SetResultText(5, "61");
  EXPECT_EQ(sheet.ResultText(16), "60");
}

}  // namespace
}  // namespace plan

namespace plan {
namespace {

// The full-width digit shows that the copy keeps the typed text and does not normalise it to "8".
// The source is changed after copying, in an input and in a result, to prove that nothing is
// shared.
TEST(MemoryPlanSheet, ACopyHoldsEveryTextAsItWas) {
  MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  sheet.SetInputText(kUnits, "８");
  const MemoryPlanSheet copy = CopyOfSheet(sheet);
  sheet.SetInputText(kUnits, "10");
  sheet.SetResultText(1, "x");
  EXPECT_EQ(copy.InputText(kUnits), "８");
  for (int index = 1; index <= kResultFieldCount; ++index)
    EXPECT_EQ(copy.ResultText(index), testing::WorkedExampleResult(index));
}

}  // namespace
}  // namespace plan
