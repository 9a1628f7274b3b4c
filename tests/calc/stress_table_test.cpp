#include "calc/stress_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "worked_example.h"

namespace plan {
namespace {

using testing::WorkedExampleSheet;

std::vector<std::optional<std::string>> CellTexts(const std::vector<StressCell>& cells) {
  std::vector<std::optional<std::string>> texts;
  for (const StressCell& cell : cells) texts.push_back(cell.text);
  return texts;
}

TEST(StressTable, WorkedExample) {
  const std::vector<StressCell> cells = CalculateStressTable(WorkedExampleSheet());
  const std::vector<std::optional<std::string>> expected(testing::kWorkedExampleStressTable.begin(),
                                                         testing::kWorkedExampleStressTable.end());
  EXPECT_EQ(CellTexts(cells), expected);
  ASSERT_EQ(cells.size(), kStressOccupancies.size() * kStressRateRises.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i].occupancy, kStressOccupancies[i / kStressRateRises.size()]);
    EXPECT_EQ(cells[i].rate_rise, kStressRateRises[i % kStressRateRises.size()]);
    EXPECT_EQ(cells[i].failure, std::nullopt);
    EXPECT_EQ(cells[i].failed_sheet, nullptr);
  }
}

// The stressed plans are drawn up from the typed inputs alone: no result
// of the sheet, changed one at a time, moves a cell.
TEST(StressTable, ReadsNoResultOfTheSheet) {
  const std::vector<std::optional<std::string>> expected(testing::kWorkedExampleStressTable.begin(),
                                                         testing::kWorkedExampleStressTable.end());
  for (int field = 1; field <= kResultFieldCount; ++field) {
    for (const char* text : {"unread", "9999"}) {
      MemoryPlanSheet changed = testing::CompletedWorkedExampleSheet();
      changed.SetResultText(field, text);
      EXPECT_EQ(CellTexts(CalculateStressTable(changed)), expected)
          << FieldName(Out(field)) << "=" << text;
    }
  }
}

// A rate of −1 % completes the plan, but a rise of one point makes it 0 %,
// and the repayment divides 0 by 0 there.
TEST(StressTable, ACellWhosePlanFailsHasNoValueAndKeepsTheFailure) {
  const std::vector<StressCell> cells =
      CalculateStressTable(WorkedExampleSheet({{kInterestRate, "-1"}}));
  for (const StressCell& cell : cells) {
    if (cell.rate_rise != 1) {
      EXPECT_NE(cell.text, std::nullopt) << cell.occupancy << " " << cell.rate_rise;
      continue;
    }
    EXPECT_EQ(cell.text, std::nullopt);
    ASSERT_TRUE(cell.failure);
    EXPECT_EQ(*cell.failure,
              (PlanFailure{18, kMonthlyRepayment, std::nullopt, FailureKind::InvalidOperation,
                           FieldRef{FieldArray::Text1, kInterestRate}}));
    ASSERT_NE(cell.failed_sheet, nullptr);
    EXPECT_EQ(cell.failed_sheet->InputText(kInterestRate), "0");
    // The failed plan's sheet as a fresh run leaves it: what the run wrote,
    // and nothing from the cell before it where it stopped.
    EXPECT_EQ(cell.failed_sheet->ResultText(kTotalBuildingCost),
              testing::WorkedExampleResult(kTotalBuildingCost));
    const std::vector<int> not_written = ResultsNotWritten(*cell.failure);
    for (int field = 1; field <= kResultFieldCount; ++field) {
      const bool written = std::ranges::find(not_written, field) == not_written.end();
      EXPECT_EQ(cell.failed_sheet->ResultText(field).empty(), !written) << "Lbl(" << field << ")";
    }
  }
}

TEST(StressTable, StressedInputsAreGeneralTexts) {
  // Each cell fails at the repayment, leaving its stressed inputs to see:
  // 8 units at 90, 80 and 70 % are 7.2, 6.4 and 5.6; the rate 2.5 raised is
  // 3.5, 4.5 and 5.5. A period of 0 stops every plan.
  const std::vector<StressCell> cells =
      CalculateStressTable(WorkedExampleSheet({{kRepaymentYears, "0"}}));
  std::vector<std::pair<std::string, std::string>> stressed;
  for (const StressCell& cell : cells) {
    ASSERT_NE(cell.failed_sheet, nullptr);
    EXPECT_EQ(cell.text, std::nullopt);
    stressed.emplace_back(cell.failed_sheet->InputText(kUnits),
                          cell.failed_sheet->InputText(kInterestRate));
  }
  const std::vector<std::string> units = {"8", "7.2", "6.4", "5.6"};
  const std::vector<std::string> rates = {"2.5", "3.5", "4.5", "5.5"};
  for (std::size_t i = 0; i < stressed.size(); ++i) {
    EXPECT_EQ(stressed[i].first, units[i / 4]);
    EXPECT_EQ(stressed[i].second, rates[i % 4]);
  }
}

TEST(StressTable, AnInputThatDoesNotReadStaysAsTypedAndFailsThePlan) {
  const std::vector<StressCell> cells = CalculateStressTable(WorkedExampleSheet({{kUnits, "八"}}));
  for (const StressCell& cell : cells) {
    EXPECT_EQ(cell.text, std::nullopt);
    ASSERT_TRUE(cell.failure);
    EXPECT_EQ(cell.failure->unreadable, (FieldRef{FieldArray::Text1, kUnits}));
    EXPECT_EQ(cell.failed_sheet->InputText(kUnits), "八");
  }
}

TEST(StressTable, TypedTextsAreReadAsThePlanReadsThem) {
  // Full-width digits and grouping read like the plain ones.
  EXPECT_EQ(CellTexts(CalculateStressTable(
                WorkedExampleSheet({{kUnits, "８"}, {kInterestRate, "２.５"}}))),
            CellTexts(CalculateStressTable(WorkedExampleSheet())));
}

}  // namespace
}  // namespace plan
