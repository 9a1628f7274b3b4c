// The status bar's question about a figure few people mean, after a plan
// that calculated as typed.

#include "wording/unlikely_input_note.h"

#include <gtest/gtest.h>

#include "calc/memory_plan_sheet.h"
#include "worked_example.h"

namespace plan {
namespace {

struct NoteCase {
  int field;
  std::string_view typed;
  std::string_view note;  // empty: nothing to ask
};

class UnlikelyNote : public ::testing::TestWithParam<NoteCase> {};

TEST_P(UnlikelyNote, AsksOnlyAboutFiguresFewMean) {
  const MemoryPlanSheet sheet =
      testing::WorkedExampleSheet({{GetParam().field, std::string(GetParam().typed)}});
  EXPECT_EQ(UnlikelyInputNotes(sheet), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnlikelyNote,
    ::testing::Values(NoteCase{kInterestRate, "2.5", ""},
                      // A rate as a fraction, an Excel habit for 2.5 %.
                      NoteCase{kInterestRate, "0.025", "金利 0.025％ は小さすぎませんか？"},
                      NoteCase{kInterestRate, "0.1", ""}, NoteCase{kInterestRate, "20", ""},
                      NoteCase{kInterestRate, "２５", "金利 ２５％ は大きすぎませんか？"},
                      // A period in months.
                      NoteCase{kRepaymentYears, " 360 ", "返済期間 360年 は長すぎませんか？"},
                      NoteCase{kRepaymentYears, "50", ""}, NoteCase{kManagementFeeRate, "30", ""},
                      NoteCase{kManagementFeeRate, "35", "管理費率 35％ は大きすぎませんか？"},
                      NoteCase{kUnits, "0", "世帯数が 0 です。よろしいですか？"},
                      // What does not read, the calculation has said.
                      NoteCase{kInterestRate, "abc", ""}));

TEST(UnlikelyNote, SeveralStandOneAfterTheOther) {
  const MemoryPlanSheet sheet =
      testing::WorkedExampleSheet({{kInterestRate, "0.025"}, {kRepaymentYears, "360"}});
  EXPECT_EQ(UnlikelyInputNotes(sheet),
            "金利 0.025％ は小さすぎませんか？　返済期間 360年 は長すぎませんか？");
}

}  // namespace
}  // namespace plan
