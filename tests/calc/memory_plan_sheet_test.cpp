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

}  // namespace
}  // namespace plan
