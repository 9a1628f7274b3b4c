// Number texts never follow the user's locale: a German desktop, whose
// decimal separator is a comma, draws up the same plan.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "calc/number_text.h"
#include "worked_example.h"

namespace plan {
namespace {

// Sets both the C locale and the C++ global locale to German, since number functions of either
// library could pick up the comma.
class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      // A fatal failure in SetUp keeps the test body from running, and it returns before
      // std::locale, whose constructor throws for an unknown name.
      GTEST_FAIL() << "the locale de_DE.UTF-8 is not installed (run the README's test command)";
    }
    std::locale::global(std::locale("de_DE.UTF-8"));
  }
  void TearDown() override {
    // Both locales are process-wide, so they must be put back for the tests that run afterwards.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }
};

TEST_F(DecimalCommaLocale, ReadsAndWritesThePoint) {
  EXPECT_EQ(ParseNumber("2.5").value, 2.5);
  // The comma is read as a grouping mark, and a lone 5 is no group of three.
  EXPECT_EQ(ParseNumber("2,5").failure, FailureKind::NotANumber);
  EXPECT_EQ(GeneralNumberText(16.5), "16.5");
  EXPECT_EQ(PatternText(2099.5, 1), "2099.5");
}

TEST_F(DecimalCommaLocale, DrawsUpTheSamePlan) {
  MemoryPlanSheet sheet = testing::WorkedExampleSheet();
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  for (int i = 1; i <= kResultFieldCount; ++i) {
    EXPECT_EQ(sheet.ResultText(i), testing::WorkedExampleResult(i)) << "Lbl(" << i << ")";
  }
}

}  // namespace
}  // namespace plan
