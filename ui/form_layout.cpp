/*
 * Keeps the places, fonts and result colours of the main window's controls in constant tables
 * measured in twips, and hands the tables out as spans. A rectangle is written as left, top,
 * width, height. Entries carry the index of their control, so their position in a table has no
 * meaning, while the lines have no index and go by order. The result fields combine a fixed
 * summary table with a grid computed from column and row constants. Colours depend on a result's
 * index alone, so renumbering a result field touches both the places and the colour functions.
 */
#include "form_layout.h"

#include <array>
#include <vector>

#include "calc/plan_fields.h"

namespace ui {
namespace {

// Rows that follow each other at 480 twips leave a gap of 105 between boxes of this height; a
// height above 480 would make them overlap.
constexpr int H = kFieldHeight;
constexpr FontStyle kCaptionFont = kFieldFont;
constexpr FontStyle kTitleFont = {FontFamily::PGothic, 11.25, true};
constexpr FontStyle kSmallFont = {FontFamily::PGothic, 9.75, false};
constexpr FontStyle kSmallestFont = {FontFamily::PGothic, 8.25, false};

// The array size must match the entries: one too few leaves a zero-sized place with index 0, one
// too many does not compile. The indices have gaps, such as 4 and 9 to 16.
constexpr std::array<IndexedPlace, 13> kInputFieldPlaces = {{
    // Building cost block
    {1, {2280, 1320, 2055, H}},
    {2, {2280, 1800, 2055, H}},
    {3, {2280, 2280, 2055, H}},
    // Unit rent block
    {5, {6600, 1320, 1695, H}},
    {6, {6600, 1800, 1695, H}},
    {7, {6600, 2280, 1695, H}},
    {8, {6600, 2880, 1695, H}},
    // Land, and the management fee rate
    {17, {960, 4440, 1215, H}},
    {18, {960, 4920, 1215, H}},
    {23, {5280, 4920, 1215, H}},
    // Loan block
    {25, {8640, 3960, 1935, H}},
    {26, {8640, 4440, 1935, H}},
    {27, {8640, 4920, 1935, H}},
}};

// The income figures run down one column and then the next, so for n from 2 to 5 the results n and
// n + 4 share a row: 3 and 7 both stand at top 1800.
constexpr std::array<IndexedPlace, 19> kSummaryPlaces = {{
    {1, {2280, 2880, 2055, H}},
    // Income block: monthly, then annual
    {2, {10680, 1320, 2055, H}},
    {3, {10680, 1800, 2055, H}},
    {4, {10680, 2280, 2055, H}},
    {5, {10680, 2880, 2055, H}},
    {6, {12960, 1320, 2055, H}},
    {7, {12960, 1800, 2055, H}},
    {8, {12960, 2280, 2055, H}},
    {9, {12960, 2880, 2055, H}},
    // Fixed-asset tax and management block
    {10, {240, 5520, 1935, H}},
    {11, {2280, 4440, 1935, H}},
    {12, {2280, 5520, 1935, H}},
    {13, {5280, 4440, 1215, H}},
    {14, {4560, 5520, 1935, H}},
    // Loan and balance blocks
    {15, {8640, 5520, 1935, H}},
    {16, {12960, 3960, 2055, H}},
    {17, {12960, 4440, 2055, H}},
    {18, {12960, 4920, 2055, H}},
    {19, {12960, 5520, 2055, H}},
}};

// The repayment plan table: its columns, and its rows one below the other.
struct TableColumn {
  int left;
  int width;
};
// The gaps between columns differ, so each left edge is written out: the first column ends at 1200
// + 1935 = 3135, 105 before the second, but the fifth ends at 10215, 225 before the sixth. The
// headings in kCaptionPlaces repeat these lefts and widths as plain numbers and must change with
// them.
constexpr std::array<TableColumn, 7> kTableColumns = {{{1200, 1935},
                                                       {3240, 1935},
                                                       {5280, 1575},
                                                       {6960, 1575},
                                                       {8640, 1575},
                                                       {10440, 1935},
                                                       {12600, 1935}}};
// The year captions have their tops written out from 7320 to 9720, so a new top or pitch here must
// be carried over to them.
constexpr int kTableFirstRowTop = 7320;
constexpr int kTableRowPitch = 480;
constexpr int kTableHeadingTop = 6840;

// Appends the table column by column after the summary. Fields are numbered downwards within a
// column: column 1, row 2 gets that column's first index plus 2, at left 3240 and top 7320 + 480 *
// 2 = 8280.
std::vector<IndexedPlace> MakeResultFieldPlaces() {
  std::vector<IndexedPlace> places(kSummaryPlaces.begin(), kSummaryPlaces.end());
  for (std::size_t c = 0; c < kTableColumns.size(); ++c) {
    for (int r = 0; r < plan::kPlanRowCount; ++r) {
      // Both arrays are read with the same c, so they must list the columns in the same order.
      places.push_back({plan::kPlanColumnFirstFields[c] + r,
                        {kTableColumns[c].left, kTableFirstRowTop + kTableRowPitch * r,
                         kTableColumns[c].width, H}});
    }
  }
  return places;
}

// Swapping two indices here swaps the texts of the captions, not their places.
constexpr std::array<CaptionPlace, 46> kCaptionPlaces = {{
    {0, {5400, 120, 4455, H}, kTitleFont},
    // Building cost block
    {11, {240, 840, 1935, H}, kCaptionFont},
    {10, {240, 1320, 1935, H}, kCaptionFont},
    {9, {240, 1800, 1935, H}, kCaptionFont},
    {8, {240, 2280, 1935, H}, kCaptionFont},
    {2, {240, 2880, 1935, H}, kCaptionFont},
    // Unit rent block
    {26, {4800, 840, 1695, H}, kCaptionFont},
    {25, {4800, 1320, 1695, H}, kCaptionFont},
    {24, {4800, 1800, 1695, H}, kCaptionFont},
    {22, {4800, 2280, 1695, H}, kCaptionFont},
    {17, {4800, 2880, 1695, H}, kCaptionFont},
    // Income block
    {7, {10680, 840, 2055, H}, kCaptionFont},
    {12, {12960, 840, 2055, H}, kCaptionFont},
    {6, {8640, 1320, 1935, H}, kCaptionFont},
    {5, {8640, 1800, 1935, H}, kCaptionFont},
    {4, {8640, 2280, 1935, H}, kCaptionFont},
    {3, {8640, 2880, 1935, H}, kCaptionFont},
    // Fixed-asset tax and management block
    {31, {240, 3480, 1935, H}, kCaptionFont},
    {44, {240, 3960, 1935, H}, kCaptionFont},
    {43, {2280, 3960, 1935, H}, kCaptionFont},
    {45, {4560, 3960, 1935, H}, kSmallFont},
    // Loan block
    {1, {6720, 3960, 1815, H}, kCaptionFont},
    {13, {6720, 4440, 1815, H}, kCaptionFont},
    {15, {6720, 4920, 1815, H}, kCaptionFont},
    {14, {6720, 5520, 1815, H}, kCaptionFont},
    // Balance block
    {21, {10920, 3480, 1935, H}, kCaptionFont},
    {20, {10920, 3960, 1935, H}, kCaptionFont},
    {19, {10920, 4440, 1935, H}, kCaptionFont},
    {18, {10920, 4920, 1935, H}, kCaptionFont},
    {46, {10920, 5520, 1935, H}, kCaptionFont},
    // Repayment plan table: title, headings, and the years of its rows
    {28, {6120, 6360, 2655, H}, kCaptionFont},
    {23, {120, kTableHeadingTop, 975, H}, kCaptionFont},
    {34, {1200, kTableHeadingTop, 1935, H}, kCaptionFont},
    {29, {3240, kTableHeadingTop, 1935, H}, kCaptionFont},
    {33, {5280, kTableHeadingTop, 1575, H}, kCaptionFont},
    {50, {6960, kTableHeadingTop, 1575, H}, kCaptionFont},
    {27, {8640, kTableHeadingTop, 1575, H}, kCaptionFont},
    {32, {10440, kTableHeadingTop, 1935, H}, kCaptionFont},
    {30, {12600, kTableHeadingTop, 1935, H}, kCaptionFont},
    {40, {120, 7320, 975, H}, kCaptionFont},
    {39, {120, 7800, 975, H}, kCaptionFont},
    {38, {120, 8280, 975, H}, kCaptionFont},
    {37, {120, 8760, 975, H}, kCaptionFont},
    {36, {120, 9240, 975, H}, kCaptionFont},
    {35, {120, 9720, 975, H}, kCaptionFont},
    // Footer
    {41, {3720, 10440, 7575, H}, kCaptionFont},
}};

// Each unit ends 105 twips before the field it stands beside: 4560 + 615 = 5175, and the field
// begins at 5280.
constexpr std::array<CaptionPlace, 4> kUnitCaptionPlaces = {{
    {0, {4560, 4440, 615, H}, kWindowFont},
    {1, {4560, 4920, 615, H}, kSmallFont},
    {2, {240, 4920, 615, H}, kSmallestFont},
    {3, {240, 4440, 615, H}, kSmallFont},
}};

// The second number is the right end, not a width. The tops fall between two rows: a field at 4920
// ends at 5295, the line lies at 5400, and the next row begins at 5520.
constexpr std::array<LinePlace, 6> kLinePlaces = {{
    {240, 4320, 2760},     // Line1: building cost inputs above their total
    {8640, 15000, 2760},   // Line2: income above its totals
    {240, 4200, 5400},     // Line3: above the land and building taxes
    {6720, 10560, 5400},   // Line4: above the monthly repayment
    {10920, 15000, 5400},  // Line5: above the annual balance
    {4560, 6480, 5400},    // Line6: above the management fee
}};

}  // namespace

std::span<const IndexedPlace> InputFieldPlaces() { return kInputFieldPlaces; }

// Built on the first call and kept in a static, because the span only points at the elements; a
// local vector would leave the caller with a dangling span.
std::span<const IndexedPlace> ResultFieldPlaces() {
  static const std::vector<IndexedPlace> places = MakeResultFieldPlaces();
  return places;
}

std::span<const CaptionPlace> CaptionPlaces() { return kCaptionPlaces; }
std::span<const CaptionPlace> UnitCaptionPlaces() { return kUnitCaptionPlaces; }
std::span<const LinePlace> LinePlaces() { return kLinePlaces; }

// The listed indices are the totals below the lines; result 19 also stands below a line but stays
// white. There is no upper bound on the yellow range: 55 is white, 56 and above are yellow.
QColor ResultBackground(int index) {
  switch (index) {
    case 1:
    case 5:
    case 9:
    case 10:
    case 12:
    case 14:
    case 15:
      return kTotalBackground;
    default:
      return index >= 56 ? kCumulativeBackground : QColor(255, 255, 255);
  }
}

// Both ranges include their ends. They lie between the green indices, which end at 15, and the
// yellow ones, which start at 56, so coloured text falls on white.
QColor ResultTextColour(int index) {
  if (index >= 26 && index <= 43) return kRepaymentText;
  if (index >= 44 && index <= 49) return kFeeText;
  return QColor(0, 0, 0);
}

}  // namespace ui
