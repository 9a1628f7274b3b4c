#include "wording/projection_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "wording/number_range_text.h"
#include "worked_example.h"

namespace plan {
namespace {

TEST(ProjectionText, EachAssumptionSaysWhatItMayBe) {
  const std::pair<Assumption, std::string_view> cases[] = {
      {Assumption::Years, "1 から 50 までの整数"},
      {Assumption::Vacancy, "0 以上 100 未満の数"},
      {Assumption::RentDecline, "-100 より大きく 100 未満の数"},
      {Assumption::MajorRepair, "0 以上の数"},
      {Assumption::MajorRepairCycle, "1 から 100 までの整数"},
      {Assumption::UsefulLife, "1 から 100 までの整数"},
      {Assumption::TaxRate, "0 以上 100 以下の数"},
  };
  for (const auto& [assumption, phrase] : cases)
    EXPECT_EQ(RangePhrase(RangeOf(assumption)), phrase) << AssumptionKey(assumption);
}

TEST(ProjectionText, AFailureNamesWhatIsAtFault) {
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  AssumptionTexts assumptions = DefaultAssumptionTexts();
  assumptions[AssumptionPosition(Assumption::Vacancy)] = "120";
  EXPECT_EQ(ProjectionFailureMessage({ProjectionStop::kAssumptionOutOfRange, Assumption::Vacancy},
                                     sheet, assumptions),
            "「空室率」には 0 以上 100 未満の数を入力してください（入力：「120」）。");
  assumptions[AssumptionPosition(Assumption::Years)] = "";
  EXPECT_EQ(ProjectionFailureMessage({ProjectionStop::kAssumptionNotANumber, Assumption::Years},
                                     sheet, assumptions),
            "「試算期間」には 1 から 50 までの整数を入力してください（空欄です）。");
  MemoryPlanSheet odd_term = testing::CompletedWorkedExampleSheet();
  odd_term.SetInputText(kRepaymentYears, "2.55");
  EXPECT_EQ(ProjectionFailureMessage({ProjectionStop::kMonthsNotWhole}, odd_term, assumptions),
            "長期収支は借入金を月ごとに返済して計算するため、「返済期間」は 12 倍すると 1 "
            "以上の整数（月数）になる年数にしてください（入力：「2.55」）。");
}

TEST(ProjectionText, FiguresAndYearsWithoutAValueShowTheDash) {
  EXPECT_EQ(ProjectionFigureShown(684), "684.0");
  EXPECT_EQ(ProjectionFigureShown(std::numeric_limits<double>::infinity()), "—");
  EXPECT_EQ(ProjectionYearCaption(23), "23年目");
  EXPECT_EQ(ProjectionYearCaption(std::nullopt), "—");
  EXPECT_EQ(ProjectionYearText(30), "30");
  EXPECT_EQ(ProjectionYearText(std::nullopt), "—");
}

}  // namespace
}  // namespace plan
