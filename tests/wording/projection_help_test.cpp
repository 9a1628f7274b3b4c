#include "wording/projection_help.h"

#include <gtest/gtest.h>

#include "calc/plan_projection.h"
#include "wording/number_range_text.h"
#include "wording/projection_text.h"

namespace plan {
namespace {

// The help names what the window shows, by the window's own captions: each
// assumption with its unit and range, each column, each line of the
// summary, and says how the view parts from the sheet's own table.
TEST(ProjectionHelp, NamesEveryAssumptionColumnAndSummaryLine) {
  const std::string help = ProjectionHelpText();
  for (const Assumption assumption : kAssumptions) {
    EXPECT_NE(help.find("「" + std::string(AssumptionCaption(assumption)) + "」（単位：" +
                        std::string(AssumptionUnit(assumption)) + "、" +
                        RangePhrase(RangeOf(assumption))),
              std::string::npos)
        << AssumptionKey(assumption);
  }
  for (const ProjectionColumn column : kProjectionColumns) {
    EXPECT_NE(help.find("「" + std::string(ProjectionColumnCaption(column)) + "」"),
              std::string::npos)
        << ProjectionColumnKey(column);
  }
  for (const std::string_view caption :
       {kLoanEndYearCaption, kDeadCrossYearCaption, kCumulativeNegativeYearCaption}) {
    EXPECT_NE(help.find("「" + std::string(caption) + "」："), std::string::npos) << caption;
  }
  EXPECT_NE(help.find("返済を借入期間の終わりで止めます"), std::string::npos);
  EXPECT_NE(help.find("どの年にも返済額が入り"), std::string::npos);
}

}  // namespace
}  // namespace plan
