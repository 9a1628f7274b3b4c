/*
 * Turns an inheritance-tax estimate into page bodies, lists of boxes and lines placed in twips
 * that are painted later. The Add functions build one page from the top down and share a running
 * top: each block goes in at it and moves it on, so the order of the calls is the order on the
 * page. The typed inputs go in first, so they still show when the projection or the estimate
 * stopped and its reason ends the page. A completed estimate adds its values, its table of years
 * and its notes, and a second page with the chart.
 */
#include "ui/outputs/estate_page.h"

#include <QRect>
#include <array>
#include <string_view>
#include <utility>

#include "ui/outputs/page_chart.h"
#include "ui/widgets/text_conversion.h"
#include "wording/estate_text.h"
#include "wording/estate_window_text.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"

namespace ui {
namespace {

constexpr int kPageWidth = kLaidOutArea.width;

// The inputs and the values two to a row: a caption, a box, a unit.
constexpr int kPitch = kPageWidth / 2;
// These three widths and two kBoxGap have to stay within kPitch, or the unit of a left-hand pair
// runs into the caption to its right and that of a right-hand pair passes the page's edge.
constexpr int kCaptionWidth = 4050;
constexpr int kValueWidth = 1800;
constexpr int kUnitWidth = 600;

// The table, a row for completion and every fifth year, its columns as
// wide as the page has room for.
constexpr FontStyle kTableFont = {FontFamily::PGothic, 9, false};
constexpr int kTableRowHeight = 270;
constexpr int kYearColumnWidth = 1300;
constexpr std::array<std::string_view, 9> kColumns = {
    plan::kCashCaption,          plan::kDebtCaption,        plan::kReliefCaption,
    plan::kBuildingValueCaption, plan::kEstateWithCaption,  plan::kTaxWithCaption,
    plan::kTaxSavedCaption,      plan::kPayableWithCaption, plan::kPayableSavedCaption};
// Integer division: with nine columns up to 8 twips stay unused at the right, so the table does
// not run past kPageWidth.
constexpr int kFigureColumnWidth =
    (kPageWidth - kYearColumnWidth) / static_cast<int>(kColumns.size());

// A caption, a box and its unit (none for an amount: the footer gives the
// unit of every amount) at the place of the i-th of a block, two to
// a row.
void AddPair(PageBody& body, int top, std::size_t i, std::string_view caption, PageBox value,
             std::string_view unit) {
  // i counts from 0 along the rows: 3 gives 3 % 2 = 1 and 3 / 2 = 1, the right half of the second
  // row.
  const int left = static_cast<int>(i % 2) * kPitch;
  const int row_top = top + static_cast<int>(i / 2) * kBoxRowPitch;
  body.boxes.push_back(
      FigureBox(ControlKind::Caption, left, row_top, kCaptionWidth, ToQString(caption)));
  // Callers pass the box with a zero place; the real one is set here, over whatever it came with.
  value.control.place = {left + kCaptionWidth + kBoxGap, row_top, kValueWidth, kFieldHeight};
  body.boxes.push_back(std::move(value));
  body.boxes.push_back(FigureBox(ControlKind::Note,
                                 left + kCaptionWidth + kValueWidth + 2 * kBoxGap, row_top,
                                 kUnitWidth, ToQString(unit)));
}

// Half the count rounded up, so an odd last item gets its row: five values take (5 + 1) / 2 = 3
// rows, then the gap to the next block. It has to agree with the two to a row of AddPair.
int BlockHeight(std::size_t count) {
  return static_cast<int>((count + 1) / 2) * kBoxRowPitch + kBlockGap;
}

void AddInputs(PageBody& body, int& top, const plan::EstateInputTexts& inputs) {
  for (std::size_t i = 0; i < plan::kEstateInputs.size(); ++i) {
    const plan::EstateInput input = plan::kEstateInputs[i];
    const std::string_view caption = plan::EstateInputCaption(input);
    // Without a caption of its own the box would not be reported by Cut, however long its text. i
    // is the place on the page, EstateInputPosition the place in the texts.
    PageBox value = FigureBox(ControlKind::InputField, 0, 0, 0,
                              ToQString(inputs[plan::EstateInputPosition(input)]), false, Qt::black,
                              std::string(caption));
    // FigureBox gives colours to a ResultField only, so an input's are set here.
    value.control.colours = FixedColours{kInputBackground, kFieldText};
    AddPair(body, top, i, caption, std::move(value), plan::EstateInputUnit(input));
  }
  top += BlockHeight(plan::kEstateInputs.size());
}

void AddValues(PageBody& body, int& top, const plan::InheritanceEstimate& estimate, bool stale) {
  const std::pair<std::string_view, double> values[] = {
      {plan::kLandValueLetCaption, estimate.land_value_let},
      {plan::kBuildingValueLetCaption, estimate.building_value_let},
      {plan::kEstateWithoutCaption, estimate.estate_without},
      {plan::kTaxWithoutCaption, estimate.tax_without},
      {plan::kPayableWithoutCaption, estimate.payable_without},
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const auto& [caption, value] = values[i];
    AddPair(body, top, i, caption,
            FigureBox(ControlKind::ResultField, 0, 0, 0, ToQString(plan::EstateFigureShown(value)),
                      stale, Qt::black, std::string(caption)),
            {});
  }
  top += BlockHeight(std::size(values));
}

// Column 0 is the year and the figures start at 1, so kColumns[i] belongs in Cell(i + 1): column 3
// starts at 1300 plus two figure widths.
QRect Cell(std::size_t column, int top) {
  if (column == 0) return {0, top, kYearColumnWidth, kTableRowHeight};
  return {kYearColumnWidth + static_cast<int>(column - 1) * kFigureColumnWidth, top,
          kFigureColumnWidth, kTableRowHeight};
}

// A column's caption on two rows, its words before its bracket on the
// first, so that the long ones fit their columns: 「相続税評価額」
// 「（建てた場合）」.
std::pair<QString, QString> CaptionRows(std::string_view caption) {
  const QString text = ToQString(caption);
  const qsizetype bracket = text.indexOf(QChar(u'（'));
  // -1 means no bracket, and a bracket at 0 would leave the first row empty; in both cases the
  // whole caption stays on the first row.
  if (bracket <= 0) return {text, {}};
  return {text.left(bracket), text.mid(bracket)};
}

void AddTable(PageBody& body, int& top, const plan::InheritanceEstimate& estimate, bool stale) {
  body.boxes.push_back(TableBox(ControlKind::Caption, Cell(0, top), kTableFont,
                                ToQString(plan::kProjectionYearHeading)));
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const auto [first, second] = CaptionRows(kColumns[i]);
    body.boxes.push_back(TableBox(ControlKind::Caption, Cell(i + 1, top), kTableFont, first));
    if (!second.isEmpty()) {
      body.boxes.push_back(
          TableBox(ControlKind::Caption, Cell(i + 1, top + kTableRowHeight), kTableFont, second));
    }
  }
  top += 2 * kTableRowHeight;
  for (const plan::EstateYear& year : estimate.years) {
    const std::string row = plan::EstateYearCaption(year.year);
    body.boxes.push_back(TableBox(ControlKind::Caption, Cell(0, top), kTableFont, ToQString(row)));
    // In the order of kColumns, which captions them by position. The compiler rejects a figure too
    // many, but one too few would be filled up with 0, so a new column needs both lists changed.
    const std::array<double, kColumns.size()> figures = {
        year.cash,     year.debt,      year.relief,       year.building_value, year.estate_with,
        year.tax_with, year.tax_saved, year.payable_with, year.payable_saved};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      body.boxes.push_back(TableBox(ControlKind::ResultField, Cell(i + 1, top), kTableFont,
                                    ToQString(plan::EstateFigureShown(figures[i])), stale,
                                    plan::TableCellCaption(row, kColumns[i])));
    }
    top += kTableRowHeight;
  }
  top += kBlockGap;
}

}  // namespace

std::vector<PageBody> EstatePages(const plan::ProjectionOutcome& projection,
                                  const plan::PlanSheet& completed,
                                  const plan::AssumptionTexts& assumptions,
                                  const plan::EstateInputTexts& inputs, bool stale,
                                  const PageRoom& room) {
  std::vector<PageBody> pages(1);
  // Refers into pages: adding the chart page can move the elements, so everything for this page
  // has to be added before that push_back.
  PageBody& body = pages.front();
  int top = 0;
  AddHeading(body, top, ToQString(plan::kEstateTitle));
  AddInputs(body, top, inputs);
  if (const auto* stopped = std::get_if<plan::ProjectionFailure>(&projection)) {
    AddReason(body, top,
              ToQString(std::string(plan::kEstateNeedsProjection) +
                        plan::ProjectionFailureMessage(*stopped, completed, assumptions)));
    return pages;
  }
  const plan::EstateOutcome outcome =
      plan::EstimateInheritance(completed, std::get<plan::Projection>(projection), inputs);
  if (const auto* failure = std::get_if<plan::EstateFailure>(&outcome)) {
    AddReason(body, top, ToQString(plan::EstateFailureMessage(*failure, completed, inputs)));
    return pages;
  }
  // Lives in the local outcome. The chart is painted after this function has returned, so its
  // lambda captures a copy.
  const plan::InheritanceEstimate& estimate = std::get<plan::InheritanceEstimate>(outcome);
  AddValues(body, top, estimate, stale);
  AddTable(body, top, estimate, stale);
  const std::string_view negative = plan::EstateNegativeSavingNote(estimate);
  if (!negative.empty()) AddReason(body, top, ToQString(negative));
  AddReason(body, top, ToQString(plan::kEstateSimplifications));

  // The chart of the two taxes on a page of its own, as the window has it.
  pages.push_back(ChartPageBody(ToQString(plan::kEstateChartName), room,
                                [estimate, stale](QPainter& painter, const QRectF& place) {
                                  PaintEstateChart(painter, place, estimate, stale);
                                }));
  return pages;
}

}  // namespace ui
