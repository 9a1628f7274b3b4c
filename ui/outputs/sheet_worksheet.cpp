// The workbook's first worksheet 「計画表」: the sheet as the window lays it
// out, every control a cell or cells merged over its place, on a grid cut
// at the controls' edges.

#include <span>
#include <utility>
#include <vector>

#include "spreadsheet/cell_grid.h"
#include "spreadsheet/spreadsheet_cell.h"
#include "ui/outputs/workbook_sheets.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/page_text.h"
#include "wording/workbook_text.h"

namespace ui {
namespace {

constexpr int kHeaderRowTwips = 600;
constexpr int kMarkRowTwips = 480;

// One control of the window at its place, as a cell.
struct PlacedCell {
  TwipRect place;
  plan::SpreadsheetCell cell;
  CellFormat look;
};

// The controls the printed page shows, but the lines (borders of the gaps
// between cells, below), as cells in the controls' fonts, fills, text
// colours and borders. A result left from an earlier calculation is
// greyed, as in the window. A long text or number is made smaller to fit,
// as the window fits a long result.
std::vector<PlacedCell> SheetCells(const plan::PlanSheet& sheet, const PageDetails& details) {
  std::vector<PlacedCell> cells;
  for (const SheetControl& control : SheetControls()) {
    if (!control.on_page) continue;
    plan::SpreadsheetCell cell;
    switch (control.kind) {
      case ControlKind::InputField:
        cell = plan::InputCell(sheet.InputText(control.index));
        break;
      case ControlKind::ResultField:
        cell = plan::ResultCell(sheet.ResultText(control.index));
        break;
      case ControlKind::Caption:
      case ControlKind::UnitCaption:
      case ControlKind::Note:
      case ControlKind::Button:
        cell = plan::TextCell(FixedText(control));
        break;
      case ControlKind::Swatch:
        break;
      case ControlKind::Line:
        continue;
    }
    const bool stale =
        control.kind == ControlKind::ResultField && details.stale_results.test(control.index);
    const QColor text = stale             ? kStaleText
                        : control.colours ? control.colours->text
                                          : QColor(Qt::black);
    CellFormat look =
        LookOf(control.font, text, control.colours ? control.colours->background : QColor());
    if (Bordered(control.kind) || control.kind == ControlKind::InputField) {
      look.borders = CellFormat::Borders::All;
    }
    look.right_aligned = (TextAlignment(control.kind) & Qt::AlignRight) != 0;
    look.shrink = cell.kind != plan::SpreadsheetCell::Kind::Blank;
    look.number_format = cell.number_format;
    cells.push_back({control.place, std::move(cell), std::move(look)});
  }
  return cells;
}

// The separator lines of the sheet.
std::vector<SheetControl> SheetLines() {
  std::vector<SheetControl> lines;
  for (const SheetControl& control : SheetControls()) {
    if (control.kind == ControlKind::Line && control.on_page) lines.push_back(control);
  }
  return lines;
}

// The grid the controls stand on, cut at their edges and at every
// separator line.
plan::CellGrid SheetGrid(std::span<const PlacedCell> cells, std::span<const SheetControl> lines) {
  std::vector<int> columns = {kLaidOutArea.left, kLaidOutArea.left + kLaidOutArea.width};
  std::vector<int> rows = {kLaidOutArea.top, kLaidOutArea.top + kLaidOutArea.height};
  for (const PlacedCell& cell : cells) {
    columns.push_back(cell.place.left);
    columns.push_back(cell.place.left + cell.place.width);
    rows.push_back(cell.place.top);
    rows.push_back(cell.place.top + cell.place.height);
  }
  for (const SheetControl& line : lines) rows.push_back(line.place.top);
  return {std::move(columns), std::move(rows)};
}

// A column's or row's size in pixels at 96 dots per inch, each edge
// rounded on its own so that the sizes add up to the place of the next
// control.
int Pixels(plan::CellGrid::Span span) {
  return TwipsToPixels(span.end) - TwipsToPixels(span.start);
}

}  // namespace

// The header with the plan's name and the date, the sheet's grid, and below
// it the mark of a plan that is not complete or not current.
void WriteSheetWorksheet(XlsxWorkbook& workbook, const plan::PlanSheet& sheet,
                         const PageDetails& details) {
  lxw_worksheet* worksheet = workbook.AddSheet(plan::kPlanSheetName);
  if (worksheet == nullptr) return;
  const std::vector<PlacedCell> cells = SheetCells(sheet, details);
  const std::vector<SheetControl> lines = SheetLines();
  const plan::CellGrid grid = SheetGrid(cells, lines);
  constexpr int kFirstGridRow = 1;  // below the header

  for (int column = 0; column < grid.ColumnCount(); ++column) {
    workbook.SetColumnPixels(worksheet, column, column, Pixels(grid.ColumnSpan(column)));
  }
  workbook.SetRowPixels(worksheet, 0, TwipsToPixels(kHeaderRowTwips));
  for (int row = 0; row < grid.RowCount(); ++row) {
    workbook.SetRowPixels(worksheet, kFirstGridRow + row, Pixels(grid.RowSpan(row)));
  }

  // The header, as the printed page has it: the plan's name at the left,
  // the date at the right (the title is the sheet's own first caption).
  const int last_column = grid.ColumnCount() - 1;
  const int date_column = grid.Column(kLaidOutArea.width / 2);
  CellFormat header = LookOf(kHeadingFont, Qt::black);
  if (!details.plan_name.isEmpty()) {
    workbook.Write(worksheet, {0, 0, 0, date_column - 1},
                   plan::TextCell(ToUtf8(details.plan_name.simplified())), header);
  }
  header.right_aligned = true;
  const QDate& date = details.printed_on;
  workbook.Write(worksheet, {0, date_column, 0, last_column},
                 plan::TextCell(plan::PrintDate(date.year(), date.month(), date.day())), header);

  for (const PlacedCell& placed : cells) {
    const TwipRect& p = placed.place;
    workbook.Write(
        worksheet,
        {kFirstGridRow + grid.Row(p.top), grid.Column(p.left),
         kFirstGridRow + grid.Row(p.top + p.height) - 1, grid.Column(p.left + p.width) - 1},
        placed.cell, placed.look);
  }
  // A separator line is the top border of the gap cells it runs over.
  CellFormat line_look = LookOf(kFieldFont, Qt::black);
  line_look.borders = CellFormat::Borders::TopOnly;
  for (const SheetControl& line : lines) {
    const TwipRect& place = line.place;
    const int row = kFirstGridRow + grid.Row(place.top);
    for (int column = grid.Column(place.left); column < grid.Column(place.left + place.width);
         ++column) {
      workbook.Write(worksheet, row, column, {}, line_look);
    }
  }

  // Below the sheet, in red: a plan that is not complete, a plan whose
  // inputs changed after its calculation.
  int mark_row = kFirstGridRow + grid.RowCount();
  CellFormat mark = LookOf(kHeadingFont, kMarkColour);
  mark.right_aligned = true;
  for (const auto& [shown, text] : {std::pair(!details.plan_complete, plan::kIncompletePlanMark),
                                    std::pair(details.inputs_changed, plan::kStalePlanMark)}) {
    if (!shown) continue;
    workbook.SetRowPixels(worksheet, mark_row, TwipsToPixels(kMarkRowTwips));
    workbook.Write(worksheet, {mark_row, 0, mark_row, last_column}, plan::TextCell(text), mark);
    ++mark_row;
  }

  workbook.HideGridlines(worksheet);
  PrintAsThePlan(workbook, worksheet, details);
}

}  // namespace ui
