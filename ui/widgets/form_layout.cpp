/*
 * Holds the geometry of the sheet as constant tables and turns them into one list of controls.
 * Checks at compile time hold the tables against the plan's own lists of fields and captions, so a
 * forgotten, doubled or unknown index stops the build. MakeSheetControls then joins the tables,
 * works out the places of the repayment table's cells from its columns and rows, and adds the few
 * single controls. SheetControls builds that list once and hands out views of it. The remaining
 * functions answer from a control's kind what it is called, says and looks like.
 */
#include "ui/widgets/form_layout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calc/plan_fields.h"
#include "wording/captions.h"
#include "wording/spoken_text.h"

namespace ui {
namespace {

constexpr int H = kFieldHeight;
constexpr FontStyle kTitleFont = {FontFamily::PGothic, 11.25, true};
constexpr FontStyle kSmallFont = {FontFamily::PGothic, 9.75, false};
constexpr FontStyle kSmallestFont = {FontFamily::PGothic, 8.25, false};

// A control of one of the arrays, by its index.
struct Place {
  int index;
  TwipRect place;
};

// Each place is left, top, width and height. The order counts: EachInputHasOnePlace compares it
// entry by entry with plan::kInputFields, and the controls are made in this order.
constexpr auto kInputFieldPlaces = std::to_array<Place>({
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
});

// The summary results above the table; totals are green.
struct SummaryPlace {
  int index;
  TwipRect place;
  // A pointer, so that an entry with only an index and a place falls back to the plain result
  // colour and a total names its own.
  const QColor* background = &kResultBackground;
};

// Lbl(1) to Lbl(19); the table's columns take over at Lbl(20).
constexpr auto kSummaryPlaces = std::to_array<SummaryPlace>({
    {1, {2280, 2880, 2055, H}, &kTotalBackground},
    // Income block: monthly, then annual
    {2, {10680, 1320, 2055, H}},
    {3, {10680, 1800, 2055, H}},
    {4, {10680, 2280, 2055, H}},
    {5, {10680, 2880, 2055, H}, &kTotalBackground},
    {6, {12960, 1320, 2055, H}},
    {7, {12960, 1800, 2055, H}},
    {8, {12960, 2280, 2055, H}},
    {9, {12960, 2880, 2055, H}, &kTotalBackground},
    // Fixed-asset tax and management block
    {10, {240, 5520, 1935, H}, &kTotalBackground},
    {11, {2280, 4440, 1935, H}},
    {12, {2280, 5520, 1935, H}, &kTotalBackground},
    {13, {5280, 4440, 1215, H}},
    {14, {4560, 5520, 1935, H}, &kTotalBackground},
    // Loan and balance blocks
    {15, {8640, 5520, 1935, H}, &kTotalBackground},
    {16, {12960, 3960, 2055, H}},
    {17, {12960, 4440, 2055, H}},
    {18, {12960, 4920, 2055, H}},
    {19, {12960, 5520, 2055, H}},
});

// The repayment plan table: its columns, each with its heading and its
// fields Lbl(first_field + row), and its rows one below the other.
struct TableColumn {
  // The columns start 6 apart, one field for each row: the first holds Lbl(20) to Lbl(25), the
  // last Lbl(56) to Lbl(61). Another number of rows would make the columns overlap or leave gaps,
  // which EachResultHasOnePlace refuses.
  int first_field;
  int heading_label;  // Label1
  int left;
  int width;
  const QColor* background;
  const QColor* text;
};

constexpr auto kTableColumns = std::to_array<TableColumn>({
    {20, 34, 1200, 1935, &kResultBackground, &kFieldText},       // annual rent
    {26, 29, 3240, 1935, &kResultBackground, &kRepaymentText},   // repayment
    {32, 33, 5280, 1575, &kResultBackground, &kRepaymentText},   // land tax
    {38, 50, 6960, 1575, &kResultBackground, &kRepaymentText},   // building tax
    {44, 27, 8640, 1575, &kResultBackground, &kFeeText},         // management fee
    {50, 32, 10440, 1935, &kResultBackground, &kFieldText},      // net income
    {56, 30, 12600, 1935, &kCumulativeBackground, &kFieldText},  // accumulated
});

// The year column left of the fields: its heading and its row captions.
constexpr TwipRect kYearColumn = {120, 0, 975, H};
// These tops replace the 0 in kYearColumn, which only gives the left, width and height.
constexpr int kTableHeadingTop = 6840;
constexpr int kTableFirstRowTop = 7320;
// From the top of one row to the top of the next: row 5, the last, is at 7320 + 5 * 480 = 9720.
constexpr int kTableRowPitch = 480;

// The other caption labels, Label1(i).
struct CaptionPlace {
  // The index within Label1 or Label2, depending on which of the two lists below holds the entry.
  int index;
  TwipRect place;
  FontStyle font = kFieldFont;
};

// The headings and row captions of the repayment table must stay out of this list: they are
// counted from their own tables, and a second place here would fail the check.
constexpr auto kCaptionPlaces = std::to_array<CaptionPlace>({
    {0, {5400, 120, 4455, H}, kTitleFont},
    // Building cost block
    {11, {240, 840, 1935, H}},
    {10, {240, 1320, 1935, H}},
    {9, {240, 1800, 1935, H}},
    {8, {240, 2280, 1935, H}},
    {2, {240, 2880, 1935, H}},
    // Unit rent block
    {26, {4800, 840, 1695, H}},
    {25, {4800, 1320, 1695, H}},
    {24, {4800, 1800, 1695, H}},
    {22, {4800, 2280, 1695, H}},
    {17, {4800, 2880, 1695, H}},
    // Income block
    {7, {10680, 840, 2055, H}},
    {12, {12960, 840, 2055, H}},
    {6, {8640, 1320, 1935, H}},
    {5, {8640, 1800, 1935, H}},
    {4, {8640, 2280, 1935, H}},
    {3, {8640, 2880, 1935, H}},
    // Fixed-asset tax and management block
    {31, {240, 3480, 1935, H}},
    {44, {240, 3960, 1935, H}},
    {43, {2280, 3960, 1935, H}},
    {45, {4560, 3960, 1935, H}, kSmallFont},
    // Loan block
    {1, {6720, 3960, 1815, H}},
    {13, {6720, 4440, 1815, H}},
    {15, {6720, 4920, 1815, H}},
    {14, {6720, 5520, 1815, H}},
    // Balance block
    {21, {10920, 3480, 1935, H}},
    {20, {10920, 3960, 1935, H}},
    {19, {10920, 4440, 1935, H}},
    {18, {10920, 4920, 1935, H}},
    {46, {10920, 5520, 1935, H}},
    // Repayment plan table's title (its headings and row captions come
    // with its columns and rows)
    {28, {6120, 6360, 2655, H}},
    // Footer
    {41, {3720, 10440, 7575, H}},
});

// The unit captions Label2(i) inside the tax and fee block.
constexpr auto kUnitCaptionPlaces = std::to_array<CaptionPlace>({
    {0, {4560, 4440, 615, H}, kWindowFont},
    {1, {4560, 4920, 615, H}, kSmallFont},
    {2, {240, 4920, 615, H}, kSmallestFont},
    {3, {240, 4440, 615, H}, kSmallFont},
});

// Line(number): from left to right at top.
struct LinePlace {
  // Used in the line's name; the ends are kept as left and right, and MakeSheetControls turns them
  // into a width.
  int number;
  int left;
  int right;
  int top;
};

// The lines run in the gap above a row of totals: 2760 lies between the rows at 2280 and 2880, and
// 5400 between those at 4920 and 5520.
constexpr auto kLinePlaces = std::to_array<LinePlace>({
    {1, 240, 4320, 2760},     // building cost inputs above their total
    {2, 8640, 15000, 2760},   // income above its totals
    {3, 240, 4200, 5400},     // above the land and building taxes
    {4, 6720, 10560, 5400},   // above the monthly repayment
    {5, 10920, 15000, 5400},  // above the annual balance
    {6, 4560, 6480, 5400},    // above the management fee
});

// The table's columns are the plan's columns, in the same order, headed by
// the captions the copied plan uses.
constexpr bool TableMatchesThePlan() {
  // Compared first, so that the loop's index stays inside both lists of columns.
  if (kTableColumns.size() != plan::kPlanColumnFirstFields.size()) return false;
  for (std::size_t c = 0; c < kTableColumns.size(); ++c) {
    if (kTableColumns[c].first_field != plan::kPlanColumnFirstFields[c]) return false;
    if (kTableColumns[c].heading_label != plan::kColumnHeadingLabels[c].second) return false;
  }
  return true;
}
static_assert(TableMatchesThePlan(), "the table's columns are the plan's columns");

// Each caption of wording/captions has exactly one place on the sheet, and
// each place a caption.
constexpr int PlacesOfLabel1(int index) {
  // Adds up the four sources a Label1 caption can be placed by: the list of captions, the column
  // headings, the row captions and the year heading. Index 34 is found once, as the heading of the
  // annual rent.
  int places = 0;
  for (const CaptionPlace& caption : kCaptionPlaces) places += caption.index == index ? 1 : 0;
  for (const TableColumn& column : kTableColumns) places += column.heading_label == index ? 1 : 0;
  for (const auto& [year, label] : plan::kRowCaptionLabels) places += label == index ? 1 : 0;
  return places + (plan::kYearHeadingLabel == index ? 1 : 0);
}

constexpr bool EachCaptionHasOnePlace() {
  for (const auto& [index, text] : plan::kLabel1Captions) {
    if (PlacesOfLabel1(index) != 1) return false;
  }
  // The loop has shown that each caption has one place. Equal totals then rule out a place whose
  // index has no caption, as it would make this sum the larger; the 1 is the year heading.
  return kCaptionPlaces.size() + kTableColumns.size() + plan::kRowCaptionLabels.size() + 1 ==
         plan::kLabel1Captions.size();
}
static_assert(EachCaptionHasOnePlace(),
              "every Label1 caption in wording/captions has one place here, and no place lacks "
              "a caption");

constexpr bool EachUnitCaptionHasOnePlace() {
  if (kUnitCaptionPlaces.size() != plan::kLabel2Captions.size()) return false;
  // Label2 is looked up by position, so its indices have to run from 0 without a gap; the order of
  // the places is free.
  for (std::size_t i = 0; i < plan::kLabel2Captions.size(); ++i) {
    if (std::count_if(kUnitCaptionPlaces.begin(), kUnitCaptionPlaces.end(),
                      [i](const CaptionPlace& p) { return p.index == static_cast<int>(i); }) != 1)
      return false;
  }
  return true;
}
static_assert(EachUnitCaptionHasOnePlace(), "every Label2 caption has one place here");

constexpr bool EachInputHasOnePlace() {
  if (kInputFieldPlaces.size() != plan::kInputFields.size()) return false;
  for (std::size_t i = 0; i < kInputFieldPlaces.size(); ++i) {
    // Stricter than the checks of the captions: the same fields in another order fail too.
    if (kInputFieldPlaces[i].index != plan::kInputFields[i]) return false;
  }
  return true;
}
static_assert(EachInputHasOnePlace(), "the input fields, in their tab order");

constexpr bool EachResultHasOnePlace() {
  // One counter for each Lbl index, with slot 0 for an index that must not occur. An index past
  // the end makes at() fail, which in a constant expression stops the build.
  std::array<int, plan::kResultFieldCount + 1> places{};
  for (const SummaryPlace& result : kSummaryPlaces) ++places.at(result.index);
  for (const TableColumn& column : kTableColumns) {
    for (int row = 0; row < plan::kPlanRowCount; ++row) ++places.at(column.first_field + row);
  }
  // The summary fills 1 to 19 and the 7 columns of 6 rows fill 20 to 61, so each counter but the
  // first has to end at exactly 1.
  return places[0] == 0 &&
         std::all_of(places.begin() + 1, places.end(), [](int count) { return count == 1; });
}
static_assert(EachResultHasOnePlace(), "every Lbl(1) to Lbl(61) has one place");

// Gives no colours and no text: the text of a caption is looked up by its index in FixedText.
SheetControl Caption(ControlKind kind, const CaptionPlace& caption) {
  return {kind, caption.index, caption.place, caption.font};
}

// Adds the controls kind by kind: input fields, results, captions, unit captions, notes and
// swatch, lines, and the button last.
std::vector<SheetControl> MakeSheetControls() {
  std::vector<SheetControl> controls;
  const FixedColours input{kInputBackground, kFieldText};
  for (const Place& field : kInputFieldPlaces) {
    controls.push_back({ControlKind::InputField, field.index, field.place, kFieldFont, input});
  }
  for (const SummaryPlace& field : kSummaryPlaces) {
    controls.push_back({ControlKind::ResultField, field.index, field.place, kFieldFont,
                        FixedColours{*field.background, kFieldText}});
  }
  for (const TableColumn& column : kTableColumns) {
    // The index and the top both follow the row: row 2 of the annual rent is Lbl(22) at 7320 + 2 *
    // 480 = 8280.
    for (int row = 0; row < plan::kPlanRowCount; ++row) {
      controls.push_back({ControlKind::ResultField,
                          column.first_field + row,
                          {column.left, kTableFirstRowTop + kTableRowPitch * row, column.width, H},
                          kFieldFont,
                          FixedColours{*column.background, *column.text}});
    }
  }
  for (const CaptionPlace& caption : kCaptionPlaces) {
    controls.push_back(Caption(ControlKind::Caption, caption));
  }
  // A copy of the year column moved to the headings' top, so that it lines up with the other
  // columns' headings.
  TwipRect heading = kYearColumn;
  heading.top = kTableHeadingTop;
  controls.push_back(Caption(ControlKind::Caption, {plan::kYearHeadingLabel, heading}));
  for (const TableColumn& column : kTableColumns) {
    controls.push_back(
        Caption(ControlKind::Caption,
                {column.heading_label, {column.left, kTableHeadingTop, column.width, H}}));
  }
  // The same formula for the top as for the fields, which keeps each row caption level with its
  // figures.
  for (int row = 0; row < plan::kPlanRowCount; ++row) {
    TwipRect place = kYearColumn;
    place.top = kTableFirstRowTop + kTableRowPitch * row;
    controls.push_back(
        Caption(ControlKind::Caption,
                {plan::kRowCaptionLabels[static_cast<std::size_t>(row)].second, place}));
  }
  for (const CaptionPlace& caption : kUnitCaptionPlaces) {
    controls.push_back(Caption(ControlKind::UnitCaption, caption));
  }
  // The legend: the pink swatch and the note beside it, and the note on the
  // halving of the building tax. The legend asks for input: on paper there
  // is nothing to fill in, so the page leaves it out.
  controls.push_back({ControlKind::Note,
                      3,
                      {1920, 240, 2895, 255},
                      {FontFamily::WindowDefault, 9.0, false},
                      std::nullopt,
                      plan::kLegendNote,
                      false});
  // Unlike the legend, this note does not end in false, as it explains a figure and asks for no
  // input.
  controls.push_back({ControlKind::Note,
                      4,
                      {2325, 4935, 1770, 300},
                      {FontFamily::Gothic, 11.25, false},
                      std::nullopt,
                      plan::kHalvingNote});
  // The empty text is there only to reach the last member, whose false leaves the swatch off the
  // page along with its note.
  controls.push_back({ControlKind::Swatch,
                      5,
                      {300, 180, 1620, 330},
                      kFieldFont,
                      FixedColours{kInputBackground, kFieldText},
                      {},
                      false});
  for (const LinePlace& line : kLinePlaces) {
    controls.push_back(
        {ControlKind::Line, line.number, {line.left, line.top, line.right - line.left, kPenTwips}});
  }
  // Off the page as well, like the legend. Its index of 0 appears nowhere in its name.
  controls.push_back({ControlKind::Button,
                      0,
                      {11835, 10335, 3090, 495},
                      kWindowFont,
                      std::nullopt,
                      plan::kCalculateCaption,
                      false});
  return controls;
}

}  // namespace

// Each rectangle spans its block's captions and fields: the building cost block ends at 240 + 4095
// = 4335, where its fields end at 2280 + 2055. No static_assert ties the two together, so moving a
// field means adjusting its block here.
constexpr auto kSheetBlocks = std::to_array<SheetBlockPlace>({
    {plan::kBuildingCostBlock, {240, 840, 4095, 2415}},
    {plan::kUnitRentBlock, {4800, 840, 3495, 2415}},
    {plan::kIncomeBlock, {8640, 840, 6375, 2415}},
    {plan::kLandTaxBlock, {240, 3480, 1935, 2415}},
    {plan::kBuildingTaxBlock, {2280, 3960, 1935, 1935}},
    {plan::kManagementFeeBlock, {4560, 3960, 1935, 1935}},
    {plan::kLoanBlock, {6720, 3960, 3855, 1935}},
    {plan::kBalanceBlock, {10920, 3480, 4095, 2415}},
    {plan::kRepaymentTableBlock, {120, 6360, 14415, 3735}},
});

std::span<const SheetBlockPlace> SheetBlockPlaces() { return kSheetBlocks; }

std::span<const SheetControl> SheetControls() {
  // Built on the first call and not changed afterwards, so the spans handed out stay valid until
  // the program ends.
  static const std::vector<SheetControl> controls = MakeSheetControls();
  return controls;
}

QString ControlName(const SheetControl& control) {
  // There is no default case, so that a compiler that checks switches can point out a kind added
  // later.
  switch (control.kind) {
    case ControlKind::InputField:
      return QString("Text1(%1)").arg(control.index);
    case ControlKind::ResultField:
      return QString("Lbl(%1)").arg(control.index);
    case ControlKind::Caption:
      return QString("Label1(%1)").arg(control.index);
    case ControlKind::UnitCaption:
      return QString("Label2(%1)").arg(control.index);
    case ControlKind::Note:
    case ControlKind::Swatch:
      // Notes and the swatch share one form of name, so their indices (3, 4 and 5) must differ
      // from each other.
      return QString("Label%1").arg(control.index);
    case ControlKind::Line:
      return QString("Line%1").arg(control.index);
    case ControlKind::Button:
      return "Comd";
  }
  return {};
}

// Captions are looked up in the wording by array and index, while notes and the button carry their
// text themselves. For fields, the swatch and lines the result is empty.
std::string_view FixedText(const SheetControl& control) {
  switch (control.kind) {
    case ControlKind::Caption:
      return plan::CaptionText({plan::CaptionArray::Label1, control.index});
    case ControlKind::UnitCaption:
      return plan::CaptionText({plan::CaptionArray::Label2, control.index});
    case ControlKind::Note:
    case ControlKind::Button:
      return control.fixed_text;
    case ControlKind::InputField:
    case ControlKind::ResultField:
    case ControlKind::Swatch:
    case ControlKind::Line:
      return {};
  }
  return {};
}

// Input fields are not among these, nor are notes, lines and the button; a caller that wants an
// edge around them has to draw it by another rule.
bool Bordered(ControlKind kind) {
  return kind == ControlKind::ResultField || kind == ControlKind::Caption ||
         kind == ControlKind::UnitCaption || kind == ControlKind::Swatch;
}

Qt::Alignment TextAlignment(ControlKind kind) {
  // Figures end at the same right edge, so that their digits line up down a column; other kinds
  // are centred. Only the horizontal part is given.
  return kind == ControlKind::InputField || kind == ControlKind::ResultField ? Qt::AlignRight
                                                                             : Qt::AlignHCenter;
}

}  // namespace ui
