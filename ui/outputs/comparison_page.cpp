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

// The table in the sheet's twips: the block of each row down the left, its
// caption beside it, then a column a plan; as many rows as the page holds
// at the most, columns at most as wide as a figure with its difference
// needs.
constexpr FontStyle kTableFont = {FontFamily::PGothic, 8, false};
constexpr FontStyle kDifferingFont = {FontFamily::PGothic, 8, true};
constexpr int kBlockWidth = 1500;
constexpr int kCaptionWidth = 3300;
constexpr int kValuesLeft = kBlockWidth + kCaptionWidth;
constexpr int kWidestColumn = 2400;
constexpr int kHighestRow = 300;

// The table's boxes, and for each box why it shows the dash (empty for a
// box with a figure).
struct ComparisonTable {
  PageBody body;
  std::vector<std::string> reasons;

  void Add(PageBox box, std::string reason = {}) {
    body.boxes.push_back(std::move(box));
    reasons.push_back(std::move(reason));
  }
};

ComparisonTable TableOf(std::span<const plan::ComparedPlan> plans) {
  const std::vector<plan::ComparisonRow> rows = plan::ComparisonRows(plans);
  const int count = std::max(1, static_cast<int>(plans.size()));
  const int row_height =
      std::min(kHighestRow, kLaidOutArea.height / (static_cast<int>(rows.size()) + 1));
  const int column_width = std::min(kWidestColumn, (kLaidOutArea.width - kValuesLeft) / count);
  const auto cell = [&](int column, int top) {
    return QRect(kValuesLeft + column * column_width, top, column_width, row_height);
  };
  ComparisonTable table;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    table.Add(TableBox(ControlKind::Caption, cell(static_cast<int>(i), 0), kTableFont,
                       ToQString(plans[i].title), false,
                       std::string(plan::kComparedPlanNameCaption)));
  }
  int top = row_height;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const plan::ComparisonRow& row = rows[r];
    if (r == 0 || rows[r - 1].block != row.block) {
      const auto end =
          std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(r), rows.end(),
                       [&](const plan::ComparisonRow& next) { return next.block != row.block; });
      const int block_rows = static_cast<int>(end - rows.begin()) - static_cast<int>(r);
      table.Add(TableBox(ControlKind::Caption, QRect(0, top, kBlockWidth, block_rows * row_height),
                         kTableFont, ToQString(row.block)));
    }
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
  return table;
}

// The table's notes, numbered from first in the order of its boxes: one
// for each reason a cell shows the dash, its mark on every such cell, and
// one for each name or text cut to fit.
PageNotes NotesOf(const ComparisonTable& table, int first) {
  PageNotes notes;
  std::map<std::string, QString> reason_marks;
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
PageBody ChartPage(std::span<const plan::ComparedPlan> plans) {
  PageBody body;
  int top = 0;
  AddHeading(body, top, ToQString(plan::kComparisonChartName));
  std::vector<ComparisonChartLine> lines;
  std::vector<std::string> without;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    std::vector<double> cumulative = plan::CumulativeAfterTax(plans[i]);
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
  int bottom = kLaidOutArea.height;
  if (!without.empty()) {
    constexpr int kNoteHeight = 2 * kFieldHeight;
    bottom -= kNoteHeight;
    body.lines.push_back({QRectF(0, bottom, kLaidOutArea.width, kNoteHeight),
                          ToQString(plan::PlansWithoutLineNote(without)), kExplanationFont, true});
    bottom -= kBlockGap;
  }
  const QRectF place(0, top, kLaidOutArea.width, bottom - top);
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
  const ComparisonTable table = TableOf(plans);
  bool drawn = pages.Add(table.body, NotesOf(table, pages.NextNote()));
  if (drawn) drawn = pages.Add(ChartPage(plans));
  return pages.End() && drawn;
}

QString SaveComparisonPdf(const QString& path, std::span<const plan::ComparedPlan> plans,
                          const QDate& printed_on) {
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
