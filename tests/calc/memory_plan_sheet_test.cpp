#include "calc/memory_plan_sheet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plan {
namespace {

TEST(MemoryPlanSheet, StartsEmptyAndReadsBackWhatWasWritten) {
  MemoryPlanSheet sheet;
  for (const int i : kInputFields) EXPECT_EQ(sheet.InputText(i), "");
  for (int i = 1; i <= kResultFieldCount; ++i) EXPECT_EQ(sheet.ResultText(i), "");
  sheet.SetInputText(5, "6");
  sheet.SetResultText(61, "12174.");
  EXPECT_EQ(sheet.InputText(5), "6");
  EXPECT_EQ(sheet.ResultText(61), "12174.");
}

TEST(MemoryPlanSheet, IndicesWithoutAFieldAreRejected) {
  MemoryPlanSheet sheet;
  for (const int i : {0, 4, 9, 16, 24, 28, -1}) EXPECT_THROW(sheet.InputText(i), std::out_of_range);
  EXPECT_THROW(sheet.SetInputText(4, "1"), std::out_of_range);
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
  sheet.CopyToResult({FieldArray::Lbl, 5}, 16);
  sheet.SetResultText(5, "61");
  EXPECT_EQ(sheet.ResultText(16), "60");
}

}  // namespace
}  // namespace plan
