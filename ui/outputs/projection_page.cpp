#include "ui/outputs/projection_page.h"

#include <QFontMetricsF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/outputs/page_chart.h"
#include "ui/widgets/text_conversion.h"
#include "wording/further_input_captions.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

// The page's parts, in twips across the page's room.

// The assumptions three to a row (fewer where the page is narrower): the
// caption (long ones whole), the text as typed in pink as the window's
// fields, and the unit or a choice's word.
constexpr int kAssumptionsPerRow = 3;
constexpr int kAssumptionCaptionWidth = 3100;
constexpr int kAssumptionValueWidth = 850;
constexpr int kAssumptionUnitWidth = 940;

// The summary two to a row, or as many as fit.
constexpr int kSummaryPerRow = 2;
constexpr int kSummaryCaptionWidth = 3600;
constexpr int kSummaryValueWidth = 1200;

// As many of a row of pieces as fit across width, from one to most.
int PerRow(int width, int piece, int most) { return std::clamp(width / piece, 1, most); }

// The table in the smallest type a page after the sheet's prints, a row a
// year; its columns share the page's width, and where they would be too
// narrow for a figure the table is printed in parts of as many columns as
// fit, each part over its own pages.
constexpr FontStyle kTableFont = {FontFamily::PGothic, 8, false};
constexpr int kTableRowHeight = 240;
constexpr int kYearColumnWidth = 840;
// A caption too long for its column wraps over a heading row this high.
constexpr int kWrappedHeadingHeight = 2 * kTableRowHeight;
constexpr int kCellInset = 2 * 45;

// The columns of one part of the table, and their width.
struct TableColumns {
  std::size_t first = 0;
  std::size_t count = 0;
  int width = 0;

  QRect Cell(std::size_t column, int top, int height = kTableRowHeight) const {
    if (column == 0) return {0, top, kYearColumnWidth, height};
    return {kYearColumnWidth + static_cast<int>(column - 1) * width, top, width, height};
  }
};

// The parts of the table: as many columns to a part as are at least as
// wide as the widest figure a column can hold.
std::vector<TableColumns> ColumnParts(int room_width) {
  const QFontMetricsF metrics(PageFont(kTableFont));
  const int narrowest =
      static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("-000000.0")))) +
      kCellInset;
  const int across = std::max(1, room_width - kYearColumnWidth);
  const std::size_t columns = plan::kProjectionColumns.size();
  const std::size_t most =
      std::clamp<std::size_t>(static_cast<std::size_t>(across / narrowest), 1, columns);
  // The parts as even as they go: 9 and 8 columns rather than 16 and 1.
  const std::size_t count = (columns + most - 1) / most;
  const std::size_t per_part = (columns + count - 1) / count;
  const int width = across / static_cast<int>(per_part);
  std::vector<TableColumns> parts;
  for (std::size_t first = 0; first < columns; first += per_part)
    parts.push_back({first, std::min(per_part, columns - first), width});
  return parts;
}

// A block of assumptions starts a row under its heading, as in the window.
void AddAssumptions(PageBody& body, int& top, const plan::AssumptionTexts& assumptions) {
  const int per_row =
      PerRow(body.width,
             kAssumptionCaptionWidth + kAssumptionValueWidth + kAssumptionUnitWidth + 3 * kBoxGap,
             kAssumptionsPerRow);
  int row = 0;
  int column = 0;
  for (const plan::Assumption assumption : plan::kAssumptions) {
    const std::string_view block =
        plan::FurtherInputWordsAt(plan::FurtherInputPosition(assumption)).block;
    if (!block.empty()) {
      if (column != 0) ++row;
      column = 0;
      body.boxes.push_back(FigureBox(ControlKind::Caption, 0, top + row++ * kBoxRowPitch,
                                     kAssumptionCaptionWidth, ToQString(block)));
    }
    const int row_top = top + row * kBoxRowPitch;
    int left = column * (body.width / per_row);
    if (++column == per_row) {
      ++row;
      column = 0;
    }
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
  const int rows = row + (column != 0 ? 1 : 0);
  top += rows * kBoxRowPitch + kBlockGap;
}

void AddSummary(PageBody& body, int& top, const plan::Projection& projection, bool stale) {
  const auto summary = plan::ProjectionSummary(projection);
  const int per_row =
      PerRow(body.width, kSummaryCaptionWidth + kSummaryValueWidth + 2 * kBoxGap, kSummaryPerRow);
  const auto per = static_cast<std::size_t>(per_row);
  for (std::size_t i = 0; i < summary.size(); ++i) {
    const int left = static_cast<int>(i % per) * (body.width / per_row);
    const int row_top = top + static_cast<int>(i / per) * kBoxRowPitch;
    const std::string_view caption = summary[i].caption;
    body.boxes.push_back(
        FigureBox(ControlKind::Caption, left, row_top, kSummaryCaptionWidth, ToQString(caption)));
    body.boxes.push_back(FigureBox(ControlKind::ResultField, left + kSummaryCaptionWidth + kBoxGap,
                                   row_top, kSummaryValueWidth, ToQString(summary[i].shown), stale,
                                   Qt::black, std::string(caption)));
  }
  const auto rows = (summary.size() + per - 1) / per;
  top += static_cast<int>(rows) * kBoxRowPitch + kBlockGap;
}

// The table's heading: a caption a column, wrapped over two lines where it
// does not fit one.
void AddTableHeader(PageBody& body, int& top, const TableColumns& part) {
  std::vector<QString> captions;
  bool wrapped = false;
  for (std::size_t i = 0; i < part.count; ++i) {
    const plan::ProjectionColumn column = plan::kProjectionColumns[part.first + i];
    captions.push_back(ToQString(plan::ProjectionColumnCaption(column)));
    wrapped = wrapped || !FitsBox(TableBox(ControlKind::Caption, part.Cell(i + 1, top), kTableFont,
                                           captions.back()));
  }
  const int height = wrapped ? kWrappedHeadingHeight : kTableRowHeight;
  body.boxes.push_back(TableBox(ControlKind::Caption, part.Cell(0, top, height), kTableFont,
                                ToQString(plan::kProjectionYearHeading)));
  for (std::size_t i = 0; i < part.count; ++i) {
    const QRect cell = part.Cell(i + 1, top, height);
    if (!wrapped) {
      body.boxes.push_back(TableBox(ControlKind::Caption, cell, kTableFont, captions[i]));
      continue;
    }
    body.boxes.push_back(TableBox(ControlKind::Caption, cell, kTableFont, {}));
    body.lines.push_back({QRectF(cell).adjusted(kCellInset / 2.0, 0, -kCellInset / 2.0, 0),
                          captions[i], kTableFont, true});
  }
  top += height;
}

void AddTableRow(PageBody& body, int& top, const plan::ProjectionYear& year, int number,
                 const TableColumns& part, bool stale) {
  const std::string row = plan::ProjectionYearCaption(static_cast<double>(number));
  body.boxes.push_back(
      TableBox(ControlKind::Caption, part.Cell(0, top), kTableFont, ToQString(row)));
  for (std::size_t i = 0; i < part.count; ++i) {
    const plan::ProjectionColumn column = plan::kProjectionColumns[part.first + i];
    body.boxes.push_back(
        TableBox(ControlKind::ResultField, part.Cell(i + 1, top), kTableFont,
                 ToQString(plan::ProjectionFigureShown(column, year[column])), stale,
                 plan::TableCellCaption(row, plan::ProjectionColumnCaption(column))));
  }
  top += kTableRowHeight;
}

}  // namespace

std::vector<PageBody> ProjectionPages(const plan::ProjectionOutcome& outcome,
                                      const plan::PlanSheet& completed,
                                      const plan::AssumptionTexts& assumptions, bool stale,
                                      const PageRoom& room) {
  const QString title = ToQString(plan::kProjectionTitle);
  std::vector<PageBody> pages(1);
  pages.back().width = room.width;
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
  const auto next_page = [&] {
    pages.emplace_back();
    pages.back().width = room.width;
    top = 0;
    AddHeading(pages.back(), top, ToQString(plan::ContinuedHeading(plan::kProjectionTitle)));
  };
  const std::vector<TableColumns> parts = ColumnParts(room.width);
  for (std::size_t p = 0; p < parts.size(); ++p) {
    if (p > 0) next_page();
    AddTableHeader(pages.back(), top, parts[p]);
    for (std::size_t i = 0; i < projection.years.size(); ++i) {
      if (top + kTableRowHeight > room.height) {
        next_page();
        AddTableHeader(pages.back(), top, parts[p]);
      }
      AddTableRow(pages.back(), top, projection.years[i], static_cast<int>(i) + 1, parts[p], stale);
    }
  }
  pages.push_back(ChartPageBody(ToQString(plan::kProjectionChartName), room,
                                [projection, stale](QPainter& painter, const QRectF& place) {
                                  PaintProjectionChart(painter, place, projection, stale);
                                }));
  return pages;
}

}  // namespace ui
