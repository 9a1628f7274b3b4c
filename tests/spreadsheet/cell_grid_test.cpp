// The grid a worksheet's cells stand on, cut at the controls' edges.

#include "spreadsheet/cell_grid.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

// Two controls side by side with a gap, 0–100 and 130–200, and a line at
// 58 just off the row edge 60.
const CellGrid kGrid({200, 0, 100, 130, 100}, {0, 60, 58, 90});

TEST(CellGrid, CutsAtEveryEdgeOnce) {
  EXPECT_EQ(kGrid.ColumnCount(), 3);  // the two controls and the gap
  EXPECT_EQ(kGrid.RowCount(), 3);
  EXPECT_EQ(kGrid.ColumnSpan(1).start, 100);
  EXPECT_EQ(kGrid.ColumnSpan(1).end, 130);
  EXPECT_EQ(kGrid.RowSpan(1).start, 58);
  EXPECT_EQ(kGrid.RowSpan(1).end, 60);
}

// A place falls on the boundary nearest to it; halfway, the later one.
TEST(CellGrid, FindsTheNearestBoundary) {
  struct Case {
    int at;
    int column;
  };
  for (const Case c :
       {Case{-5, 0}, Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{100, 1}, Case{114, 1}, Case{115, 2},
        Case{130, 2}, Case{199, 3}, Case{200, 3}, Case{500, 3}}) {
    SCOPED_TRACE(c.at);
    EXPECT_EQ(kGrid.Column(c.at), c.column);
  }
  EXPECT_EQ(kGrid.Row(59), 2);
  EXPECT_EQ(kGrid.Row(58), 1);
}

}  // namespace
}  // namespace plan
