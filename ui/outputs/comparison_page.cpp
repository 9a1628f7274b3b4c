#include "ui/outputs/comparison_page.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/outputs/page_body.h"
#include "ui/outputs/page_chart.h"
#include "ui/outputs/page_frame.h"
#include "ui/outputs/plan_page.h"
#include "ui/widgets/comparison_line_looks.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/text_conversion.h"
#include "wording/comparison_page_text.h"
#include "wording/comparison_window_text.h"
#include "wording/page_text.h"

namespace ui {
namespace {

// The table across the page's room: the block of each row down the left,
// its caption beside it, then a column a plan sharing the rest of the
// width; its rows over as many pages as they need, a block never split
// over two (unless it is longer than a page), the plans' names heading
// each page.
constexpr FontStyle kTableFont = {FontFamily::PGothic, 8, false};
constexpr FontStyle kDifferingFont = {FontFamily::PGothic, 8, true};
constexpr int kBlockWidth = 1500;
// As wide as the longest caption of an input in the table's type.
constexpr int kCaptionWidth = 3900;
constexpr int kValuesLeft = kBlockWidth + kCaptionWidth;
// Rows as high as one page's room for the whole table and a few lines of
// notes under it allows, between the least the type needs and the most
// that still reads as one table.
constexpr int kLowestRow = 240;
constexpr int kHighestRow = 300;
constexpr int kNotesRoom = 1200;

// A page of the table's boxes, and for each box why it shows the dash
// (empty for a box with a figure).
struct ComparisonTable {
  // Entry i of reasons belongs to box i of body.boxes, and NotesOf reads both by one index. Boxes
  // therefore go in through Add, which keeps the two in step.
  PageBody body;
  std::vector<std::string> reasons;

  void Add(PageBox box, std::string reason = {}) {
    body.boxes.push_back(std::move(box));
    reasons.push_back(std::move(reason));
  }
};

// The rows of each block, from its first row to the next block's.
std::vector<std::pair<std::size_t, std::size_t>> Blocks(
    const std::vector<plan::ComparisonRow>& rows) {
  std::vector<std::pair<std::size_t, std::size_t>> blocks;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r == 0 || rows[r - 1].block != rows[r].block) blocks.emplace_back(r, r);
    blocks.back().second = r + 1;
  }
  return blocks;
}

std::vector<ComparisonTable> TablePages(std::span<const plan::ComparedPlan> plans,
                                        std::span<const plan::ComparedColumn> columns,
                                        const PageRoom& room) {
  const std::vector<plan::ComparisonRow> rows = plan::ComparisonRows(plans, columns);
  const int count = std::max(1, static_cast<int>(plans.size()));
  const int column_width = std::max(1, (room.width - kValuesLeft) / count);
  const int row_height = std::clamp(
      (room.height - kNotesRoom) / (static_cast<int>(rows.size()) + 1), kLowestRow, kHighestRow);
  const auto cell = [&](int column, int top) {
    return QRect(kValuesLeft + column * column_width, top, column_width, row_height);
  };
  std::vector<ComparisonTable> pages;
  int top = 0;
  const auto next_page = [&] {
    pages.emplace_back();
    pages.back().body.width = room.width;
    for (std::size_t i = 0; i < plans.size(); ++i) {
      pages.back().Add(TableBox(ControlKind::Caption, cell(static_cast<int>(i), 0), kTableFont,
                                ToQString(plans[i].title), false,
                                std::string(plan::kComparedPlanNameCaption)));
    }
    top = row_height;
  };
  next_page();
  const int rows_on_page = std::max(1, room.height / row_height - 1);
  for (const auto& [first, end] : Blocks(rows)) {
    // A block that fits a page whole starts one where this has no room.
    const int block_rows = static_cast<int>(end - first);
    if (top > row_height && block_rows <= rows_on_page &&
        top + block_rows * row_height > room.height)
      next_page();
    for (std::size_t r = first; r < end; ++r) {
      if (top + row_height > room.height) next_page();
      const plan::ComparisonRow& row = rows[r];
      // The block's caption beside its rows on this page.
      if (r == first || top == row_height) {
        const int here = std::min(static_cast<int>(end - r), (room.height - top) / row_height);
        pages.back().Add(TableBox(ControlKind::Caption,
                                  QRect(0, top, kBlockWidth, std::max(1, here) * row_height),
                                  kTableFont, ToQString(row.block)));
      }
      ComparisonTable& table = pages.back();
      table.Add(TableBox(ControlKind::Caption, QRect(kBlockWidth, top, kCaptionWidth, row_height),
                         kTableFont, ToQString(row.caption)));
      const std::string header = plan::ComparisonRowHeader(row.block, row.caption);
      for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const plan::ComparisonCell& shown = row.cells[i];
        table.Add(TableBox(ControlKind::ResultField, cell(static_cast<int>(i), top),
                           shown.differs ? kDifferingFont : kTableFont,
                           ToQString(plan::ShownComparisonCell(shown)), false,
                           plan::TableCellCaption(header, plans[i].title)),
                  shown.reason);
      }
      top += row_height;
    }
  }
  return pages;
}

// The table's notes, numbered from first in the order of its boxes: one
// for each reason a cell shows the dash, its mark on every such cell, and
// one for each name or text cut to fit.
PageNotes NotesOf(const ComparisonTable& table, int first) {
  // marks gets one entry for every box, an empty one where there is nothing to note, so that it
  // lines up with the boxes.
  PageNotes notes;
  // A reason seen before reuses its mark and adds no note: with first at 1, the reasons A, B, A
  // give the marks of 1, 2, 1 and two notes.
  std::map<std::string, QString> reason_marks;
  // Counts the notes so far, so it must be called before the new note is pushed: with first at 3
  // and two notes made, the next is 5.
  const auto next_mark = [&] {
    return ToQString(plan::CutFigureMark(first + static_cast<int>(notes.notes.size())));
  };
  for (std::size_t i = 0; i < table.body.boxes.size(); ++i) {
    const PageBox& box = table.body.boxes[i];
    const std::string& reason = table.reasons[i];
    if (!reason.empty()) {
      auto found = reason_marks.find(reason);
      if (found == reason_marks.end()) {
        const int number = first + static_cast<int>(notes.notes.size());
        found = reason_marks.emplace(reason, next_mark()).first;
        notes.notes.push_back(ToQString(plan::DashReasonNote(number, reason)));
      }
      notes.marks.push_back(found->second);
    } else if (Cut(box)) {
      const int number = first + static_cast<int>(notes.notes.size());
      notes.marks.push_back(next_mark());
      notes.notes.push_back(ToQString(plan::CutFigureNote(number, box.caption, ToUtf8(box.text))));
    } else {
      notes.marks.emplace_back();
    }
  }
  return notes;
}

// The chart's page: a line for each plan that has one; the plans without
// are named under it, their reasons being in the table.
PageBody ChartPage(std::span<const plan::ComparedPlan> plans,
                   std::span<const plan::ComparedColumn> columns, const PageRoom& room) {
  PageBody body;
  body.width = room.width;
  int top = 0;
  AddHeading(body, top, ToQString(plan::kComparisonChartName));
  std::vector<ComparisonChartLine> lines;
  std::vector<std::string> without;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    std::vector<double> cumulative = columns[i].cumulative;
    if (cumulative.empty()) {
      without.push_back(plans[i].title);
      continue;
    }
    lines.push_back({ToQString(plans[i].title), std::move(cumulative), ComparisonLineLookAt(i)});
  }
  if (lines.empty()) {
    AddReason(body, top, ToQString(plan::kNoComparedProjection));
    return body;
  }
  int bottom = room.height;
  if (!without.empty()) {
    constexpr int kNoteHeight = 2 * kFieldHeight;
    bottom -= kNoteHeight;
    body.lines.push_back({QRectF(0, bottom, room.width, kNoteHeight),
                          ToQString(plan::PlansWithoutLineNote(without)), kExplanationFont, true});
    bottom -= kBlockGap;
  }
  const QRectF place(0, top, room.width, bottom - top);
  body.drawing = [lines = std::move(lines), place](QPainter& painter) {
    PaintComparisonChart(painter, place, lines);
  };
  return body;
}

QString PdfTitle() { return ToQString(plan::kComparisonTitle); }

}  // namespace

bool PrintComparison(QPagedPaintDevice& device, std::span<const plan::ComparedPlan> plans,
                     const QDate& printed_on) {
  FramedPages pages(device, {ToQString(plan::kComparisonTitle), printed_on});
  if (!pages.Begin()) return false;
  // Each plan drawn up once, for its column of the table and its line.
  const std::vector<plan::ComparedColumn> columns = plan::CompareColumns(plans);
  for (const ComparisonTable& table : TablePages(plans, columns, pages.Room()))
    pages.Add(table.body, NotesOf(table, pages.NextNote()));
  pages.Add(ChartPage(plans, columns, pages.Room()));
  return pages.End();
}

QString SaveComparisonPdf(const QString& path, std::span<const plan::ComparedPlan> plans,
                          const QDate& printed_on) {
  // The callback holds references to the arguments, so it has to run before this call returns.
  return SavePdfAtomically(path, PdfTitle(), DefaultPlanPageLayout(), [&](QPagedPaintDevice& pdf) {
    return PrintComparison(pdf, plans, printed_on);
  });
}

QString PrintComparisonTo(const PrintTarget& target, std::span<const plan::ComparedPlan> plans,
                          const QDate& printed_on) {
  return PrintPagesTo(target, PdfTitle(), [&](QPagedPaintDevice& device) {
    return PrintComparison(device, plans, printed_on);
  });
}

}  // namespace ui
