#include "ui/outputs/projection_page.h"

#include <QRect>
#include <algorithm>
#include <utility>

#include "ui/outputs/page_chart.h"
#include "ui/widgets/text_conversion.h"
#include "wording/further_input_captions.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

// The page's parts, in the sheet's twips across its full width.
constexpr int kPageWidth = kLaidOutArea.width;
constexpr int kPageHeight = kLaidOutArea.height;

// The assumptions three to a row: the caption (long ones whole), the text
// as typed in pink as the window's fields, and the unit or a choice's word.
constexpr int kAssumptionsPerRow = 3;
constexpr int kAssumptionPitch = kPageWidth / kAssumptionsPerRow;
constexpr int kAssumptionCaptionWidth = 3300;
constexpr int kAssumptionValueWidth = 1050;
constexpr int kAssumptionUnitWidth = 540;

// The summary two to a row.
constexpr int kSummaryPerRow = 2;
constexpr int kSummaryPitch = kPageWidth / kSummaryPerRow;
constexpr int kSummaryCaptionWidth = 3600;
constexpr int kSummaryValueWidth = 1200;

// The table: small enough that the worked example's 35 years fit one page
// under the assumptions.
constexpr FontStyle kTableFont = {FontFamily::PGothic, 7, false};
constexpr int kTableRowHeight = 205;
constexpr int kYearColumnWidth = 840;
constexpr int kFigureColumnWidth =
    (kPageWidth - kYearColumnWidth) / static_cast<int>(plan::kProjectionColumnCount);

void AddAssumptions(PageBody& body, int& top, const plan::AssumptionTexts& assumptions) {
  for (std::size_t i = 0; i < plan::kAssumptions.size(); ++i) {
    const plan::Assumption assumption = plan::kAssumptions[i];
    const auto column = static_cast<int>(i % kAssumptionsPerRow);
    const int row_top = top + static_cast<int>(i / kAssumptionsPerRow) * kBoxRowPitch;
    int left = column * kAssumptionPitch;
    const std::string_view caption = plan::AssumptionCaption(assumption);
    body.boxes.push_back(FigureBox(ControlKind::Caption, left, row_top, kAssumptionCaptionWidth,
                                   ToQString(caption)));
    left += kAssumptionCaptionWidth + kBoxGap;
    PageBox value = FigureBox(ControlKind::InputField, left, row_top, kAssumptionValueWidth,
                              ToQString(assumptions[plan::AssumptionPosition(assumption)]), false,
                              Qt::black, std::string(caption));
    value.control.colours = FixedColours{kInputBackground, kFieldText};
    body.boxes.push_back(std::move(value));
    left += kAssumptionValueWidth + kBoxGap;
    body.boxes.push_back(FigureBox(
        ControlKind::Note, left, row_top, kAssumptionUnitWidth,
        ToQString(plan::FurtherInputNote(plan::FurtherInputPosition(assumption),
                                         assumptions[plan::AssumptionPosition(assumption)]))));
  }
  const auto rows = (plan::kAssumptions.size() + kAssumptionsPerRow - 1) / kAssumptionsPerRow;
  top += static_cast<int>(rows) * kBoxRowPitch + kBlockGap;
}

void AddSummary(PageBody& body, int& top, const plan::Projection& projection, bool stale) {
  const auto summary = plan::ProjectionSummary(projection);
  for (std::size_t i = 0; i < summary.size(); ++i) {
    const int left = static_cast<int>(i % kSummaryPerRow) * kSummaryPitch;
    const int row_top = top + static_cast<int>(i / kSummaryPerRow) * kBoxRowPitch;
    const std::string_view caption = summary[i].caption;
    body.boxes.push_back(
        FigureBox(ControlKind::Caption, left, row_top, kSummaryCaptionWidth, ToQString(caption)));
    body.boxes.push_back(FigureBox(ControlKind::ResultField, left + kSummaryCaptionWidth + kBoxGap,
                                   row_top, kSummaryValueWidth,
                                   ToQString(plan::ProjectionYearCaption(summary[i].year)), stale,
                                   Qt::black, std::string(caption)));
  }
  const auto rows = (summary.size() + kSummaryPerRow - 1) / kSummaryPerRow;
  top += static_cast<int>(rows) * kBoxRowPitch + kBlockGap;
}

QRect Cell(int column, int top) {
  if (column == 0) return {0, top, kYearColumnWidth, kTableRowHeight};
  return {kYearColumnWidth + (column - 1) * kFigureColumnWidth, top, kFigureColumnWidth,
          kTableRowHeight};
}

void AddTableHeader(PageBody& body, int& top) {
  body.boxes.push_back(TableBox(ControlKind::Caption, Cell(0, top), kTableFont,
                                ToQString(plan::kProjectionYearHeading)));
  for (std::size_t i = 0; i < plan::kProjectionColumns.size(); ++i) {
    body.boxes.push_back(
        TableBox(ControlKind::Caption, Cell(static_cast<int>(i) + 1, top), kTableFont,
                 ToQString(plan::ProjectionColumnCaption(plan::kProjectionColumns[i]))));
  }
  top += kTableRowHeight;
}

void AddTableRow(PageBody& body, int& top, const plan::ProjectionYear& year, int number,
                 bool stale) {
  const std::string row = plan::ProjectionYearCaption(static_cast<double>(number));
  body.boxes.push_back(TableBox(ControlKind::Caption, Cell(0, top), kTableFont, ToQString(row)));
  for (std::size_t i = 0; i < plan::kProjectionColumns.size(); ++i) {
    const plan::ProjectionColumn column = plan::kProjectionColumns[i];
    body.boxes.push_back(
        TableBox(ControlKind::ResultField, Cell(static_cast<int>(i) + 1, top), kTableFont,
                 ToQString(plan::ProjectionFigureShown(year[column])), stale,
                 plan::TableCellCaption(row, plan::ProjectionColumnCaption(column))));
  }
  top += kTableRowHeight;
}

}  // namespace

std::vector<PageBody> ProjectionPages(const plan::ProjectionOutcome& outcome,
                                      const plan::PlanSheet& completed,
                                      const plan::AssumptionTexts& assumptions, bool stale) {
  const QString title = ToQString(plan::kProjectionTitle);
  std::vector<PageBody> pages(1);
  int top = 0;
  AddHeading(pages.back(), top, title);
  AddAssumptions(pages.back(), top, assumptions);
  if (const auto* failure = std::get_if<plan::ProjectionFailure>(&outcome)) {
    AddReason(pages.back(), top,
              ToQString(plan::ProjectionFailureMessage(*failure, completed, assumptions)));
    return pages;
  }
  const plan::Projection& projection = std::get<plan::Projection>(outcome);
  AddSummary(pages.back(), top, projection, stale);
  AddTableHeader(pages.back(), top);
  for (std::size_t i = 0; i < projection.years.size(); ++i) {
    if (top + kTableRowHeight > kPageHeight) {
      pages.emplace_back();
      top = 0;
      AddHeading(pages.back(), top, ToQString(plan::ContinuedHeading(plan::kProjectionTitle)));
      AddTableHeader(pages.back(), top);
    }
    AddTableRow(pages.back(), top, projection.years[i], static_cast<int>(i) + 1, stale);
  }
  PageBody chart;
  top = 0;
  AddHeading(chart, top, ToQString(plan::kProjectionChartName));
  const QRectF place(0, top, kPageWidth, kPageHeight - top);
  chart.drawing = [projection, place, stale](QPainter& painter) {
    PaintProjectionChart(painter, place, projection, stale);
  };
  pages.push_back(std::move(chart));
  return pages;
}

}  // namespace ui
