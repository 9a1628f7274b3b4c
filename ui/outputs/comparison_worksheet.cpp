// The comparison's worksheet 「計画の比較」: the plans side by side as the
// window shows them, a row for each row of the comparison, and below the
// table a chart of each plan's cumulative after-tax cash flow over a block
// of the years' figures.

#include <algorithm>
#include <string>
#include <vector>

#include "spreadsheet/page_header.h"
#include "spreadsheet/spreadsheet_cell.h"
#include "ui/outputs/workbook_sheets.h"
#include "ui/widgets/comparison_line_looks.h"
#include "ui/widgets/text_conversion.h"
#include "wording/comparison_window_text.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"
#include "wording/workbook_text.h"

namespace ui {
namespace {

constexpr int kBlockColumn = 0;
constexpr int kCaptionColumn = 1;
constexpr int kHeaderRow = 2;

// The first plan's column, then for each other plan its column and the
// column of its difference to the first.
int PlanColumn(std::size_t place) { return place == 0 ? 2 : 2 * static_cast<int>(place) + 1; }
int DifferenceColumn(std::size_t place) { return PlanColumn(place) + 1; }
int LastColumn(std::size_t plans) {
  return plans <= 1 ? PlanColumn(0) : DifferenceColumn(plans - 1);
}

// The pattern a spreadsheet offers nearest to a line's dash pattern (in
// line widths): a dot, a dash, or a long one; a dash with one dot or two.
CellChart::Dash DashOf(const QList<qreal>& dashes) {
  constexpr qreal kLongestDot = 1;
  constexpr qreal kShortestLongDash = 8;
  switch (dashes.size()) {
    case 0:
      return CellChart::Dash::Solid;
    case 2:
      if (dashes[0] <= kLongestDot) return CellChart::Dash::RoundDot;
      return dashes[0] >= kShortestLongDash ? CellChart::Dash::LongDash : CellChart::Dash::Dash;
    case 4:
      return CellChart::Dash::DashDot;
    default:
      return CellChart::Dash::LongDashDotDot;
  }
}

// A figure of a row as a cell: an input read as the sheet reads what is
// typed (a switch's word a text), any other figure as a result; the dash of a plan without the
// figure carries the reason in its comment.
plan::SpreadsheetCell CellOf(const plan::ComparisonRow& row, const plan::ComparisonCell& cell) {
  plan::SpreadsheetCell value = row.typed ? plan::InputCell(cell.text) : ShownFigureCell(cell.text);
  if (!cell.reason.empty()) value.typed_text = plan::CellString(cell.reason);
  return value;
}

// The decimals a number format shows: the digits after its first point.
std::size_t DecimalsOf(const std::string& number_format) {
  const std::size_t point = number_format.find('.');
  if (point == std::string::npos) return 0;
  const std::size_t end = number_format.find_first_not_of('0', point + 1);
  return (end == std::string::npos ? number_format.size() : end) - point - 1;
}

// The figures of a row in one format, the one with the most decimals among
// them: 321.4 beside 415.16 reads as 321.40 beside 415.16.
void OneFormat(std::vector<plan::SpreadsheetCell>& cells) {
  const plan::SpreadsheetCell* widest = nullptr;
  for (const plan::SpreadsheetCell& cell : cells) {
    if (cell.kind != plan::SpreadsheetCell::Kind::Number) continue;
    if (widest == nullptr || DecimalsOf(cell.number_format) > DecimalsOf(widest->number_format))
      widest = &cell;
  }
  if (widest == nullptr) return;
  const std::string format = widest->number_format;
  for (plan::SpreadsheetCell& cell : cells) {
    if (cell.kind == plan::SpreadsheetCell::Kind::Number) cell.number_format = format;
  }
}

// The rows of the table: the row after it, and each block's first row and
// its number of rows.
struct TableRows {
  int end = 0;
  std::vector<std::pair<int, int>> blocks;
};

// The table: a heading row of the plans' titles, then a row for each row of
// the comparison.
TableRows WriteTable(XlsxWorkbook& workbook, lxw_worksheet* worksheet,
                     std::span<const plan::ComparedPlan> plans,
                     std::span<const plan::ComparedColumn> columns, const FigureLooks& looks) {
  workbook.Write(worksheet, kHeaderRow, kBlockColumn, plan::TextCell(plan::kComparisonBlockHeading),
                 looks.caption);
  workbook.Write(worksheet, kHeaderRow, kCaptionColumn,
                 plan::TextCell(plan::kComparisonCaptionHeading), looks.caption);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    // A title is what the user named the plan: a text, whatever it reads as.
    workbook.Write(worksheet, kHeaderRow, PlanColumn(i), plan::TextCell(plans[i].title),
                   looks.caption);
    if (i > 0) {
      workbook.Write(worksheet, kHeaderRow, DifferenceColumn(i),
                     plan::TextCell(plan::kComparisonDifferenceHeading), looks.caption);
    }
  }
  TableRows rows{kHeaderRow + 1, {}};
  std::string_view block;
  for (const plan::ComparisonRow& compared : plan::ComparisonRows(plans, columns)) {
    const int row = rows.end++;
    if (rows.blocks.empty() || compared.block != block) rows.blocks.emplace_back(row, 0);
    block = compared.block;
    ++rows.blocks.back().second;
    workbook.Write(worksheet, row, kBlockColumn, plan::TextCell(compared.block), looks.caption);
    workbook.Write(worksheet, row, kCaptionColumn, plan::TextCell(compared.caption), looks.caption);
    std::vector<plan::SpreadsheetCell> values;
    // Blank where the plans do not differ or either figure is no number.
    std::vector<plan::SpreadsheetCell> differences;
    for (std::size_t i = 0; i < compared.cells.size(); ++i) {
      values.push_back(CellOf(compared, compared.cells[i]));
      differences.push_back(plan::SignedDifferenceCell(i == 0 ? "" : compared.cells[i].difference));
    }
    OneFormat(values);
    OneFormat(differences);
    for (std::size_t i = 0; i < compared.cells.size(); ++i) {
      CellFormat look = looks.Figure(values[i].number_format);
      look.bold = compared.cells[i].differs;
      workbook.Write(worksheet, row, PlanColumn(i), values[i], look);
      if (i == 0) continue;
      workbook.Write(worksheet, row, DifferenceColumn(i), differences[i],
                     looks.Figure(differences[i].number_format));
    }
  }
  return rows;
}

// The chart at row, and below it the block of its figures: a heading row
// (the years, then each plan's title above its column), a row a year. A
// plan without a projection has no column there and no line; the table
// says why.
// The chart's rows, from the row it stands at.
constexpr int kChartHeight = 380;
constexpr int kRowPixels = 20;  // a row's default height
constexpr int kChartRows = kChartHeight / kRowPixels + 1;

void WriteChart(XlsxWorkbook& workbook, lxw_worksheet* worksheet, int row, int width,
                std::span<const plan::ComparedPlan> plans,
                std::span<const plan::ComparedColumn> columns, const FigureLooks& looks) {
  std::vector<std::vector<double>> cumulative;
  std::size_t years = 0;
  for (const plan::ComparedColumn& column : columns) {
    cumulative.push_back(column.cumulative);
    years = std::max(years, cumulative.back().size());
  }
  if (years == 0) return;
  const int chart_row = row;
  const int title_row = chart_row + kChartRows + 1;
  const int header_row = title_row + 1;
  const int first_row = header_row + 1;
  workbook.Write(worksheet, title_row, kBlockColumn, plan::TextCell(plan::kComparisonChartName),
                 looks.heading);
  workbook.Write(worksheet, header_row, kCaptionColumn,
                 plan::TextCell(plan::kProjectionYearHeading), looks.caption);
  for (std::size_t year = 0; year < years; ++year) {
    const plan::SpreadsheetCell shown =
        plan::ResultCell(plan::ProjectionYearText(static_cast<double>(year + 1)));
    workbook.Write(worksheet, first_row + static_cast<int>(year), kCaptionColumn, shown,
                   looks.Figure(shown.number_format));
  }
  CellChart chart{.kind = CellChart::Kind::Lines,
                  .title = std::string(plan::kComparisonChartName),
                  .category_axis = std::string(plan::kProjectionYearAxis),
                  .value_axis = std::string(plan::kProjectionAmountAxis),
                  .sheet_name = std::string(plan::kComparisonTitle),
                  .header_row = header_row,
                  .first_row = first_row,
                  .last_row = first_row + static_cast<int>(years) - 1,
                  .category_column = kCaptionColumn,
                  .series = {}};
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (cumulative[i].empty()) continue;
    const int column = PlanColumn(i);
    workbook.Write(worksheet, header_row, column, plan::TextCell(plans[i].title), looks.caption);
    for (std::size_t year = 0; year < cumulative[i].size(); ++year) {
      const plan::SpreadsheetCell figure =
          plan::ResultCell(plan::ProjectionFigureShown(cumulative[i][year]));
      workbook.Write(worksheet, first_row + static_cast<int>(year), column, figure,
                     looks.Figure(figure.number_format, true));
    }
    const ComparisonLineLook& look = ComparisonLineLookAt(i);
    chart.series.push_back({column, Rgb(look.colour), DashOf(look.dashes)});
  }
  workbook.InsertChart(worksheet, chart_row, kBlockColumn, chart, width, kChartHeight);
}

// The printable area of an A4 landscape page between the library's
// default margins (0.7 inch at the sides, 0.75 at the top and the foot),
// in pixels at 96 dots per inch.
constexpr int kPrintableWidth = 988;
constexpr int kPrintableHeight = 650;

// Where the printed table begins new pages: before a block that would not
// fit whole on the page (the plans' titles repeated atop each), and before
// the chart, which prints on a page of its own.
std::vector<int> PageBreaks(const TableRows& rows, int scale_percent, int chart_row) {
  // A row less for safety: a spreadsheet's rows are a rounding taller.
  const int rows_on_page = kPrintableHeight * 100 / (kRowPixels * scale_percent) - 2;
  std::vector<int> breaks;
  int used = 1;  // the plans' titles
  for (const auto& [first, count] : rows.blocks) {
    if (used > 1 && used + count > rows_on_page) {
      breaks.push_back(first);
      used = 1;
    }
    used += count;
  }
  breaks.push_back(chart_row);
  return breaks;
}

}  // namespace

// Printed across the page at a scale that fits the table's width, the
// plans' titles atop every page, the table's blocks whole and the chart on
// a page of its own (the title and the date in the page's header, not
// twice); on the screen the titles and the captions stay in view while the
// figures scroll.
void WriteComparisonWorksheet(XlsxWorkbook& workbook, std::span<const plan::ComparedPlan> plans,
                              const QDate& date) {
  lxw_worksheet* worksheet = workbook.AddSheet(plan::kComparisonTitle);
  if (worksheet == nullptr) return;
  const FigureLooks looks(false);
  const int last_column = LastColumn(plans.size());
  constexpr int kBlockPixels = 110;
  constexpr int kCaptionPixels = 250;
  constexpr int kPlanPixels = 130;
  constexpr int kDifferencePixels = 72;
  int width = kBlockPixels + kCaptionPixels;
  workbook.SetColumnPixels(worksheet, kBlockColumn, kBlockColumn, kBlockPixels);
  workbook.SetColumnPixels(worksheet, kCaptionColumn, kCaptionColumn, kCaptionPixels);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    workbook.SetColumnPixels(worksheet, PlanColumn(i), PlanColumn(i), kPlanPixels);
    width += kPlanPixels;
    if (i > 0) {
      workbook.SetColumnPixels(worksheet, DifferenceColumn(i), DifferenceColumn(i),
                               kDifferencePixels);
      width += kDifferencePixels;
    }
  }
  workbook.FreezeAbove(worksheet, kHeaderRow + 1, kCaptionColumn + 1);
  workbook.Write(worksheet, 0, kBlockColumn, plan::TextCell(plan::kComparisonTitle), looks.heading);
  CellFormat dated = looks.note;
  dated.right_aligned = true;
  workbook.Write(worksheet, 0, last_column,
                 plan::TextCell(plan::PrintDate(date.year(), date.month(), date.day())), dated);
  // Each plan drawn up once, for its column of the table and its line.
  const std::vector<plan::ComparedColumn> columns = plan::CompareColumns(plans);
  const TableRows rows = WriteTable(workbook, worksheet, plans, columns, looks);
  const int chart_row = rows.end + 1;
  WriteChart(workbook, worksheet, chart_row, width, plans, columns, looks);
  const int scale = std::min(100, kPrintableWidth * 100 / width);
  // The title and the date above the table are for the screen: the page's
  // header prints them. The chart's figures below it are the chart's.
  workbook.PrintOnA4(
      worksheet, {.header_code = NameAndDateHeader(ToQString(plan::kComparisonTitle), date),
                  .footer_code = std::string(plan::kPageNumberFooter),
                  .one_page_tall = false,
                  .repeated_row = kHeaderRow,
                  .scale_percent = scale,
                  .area = CellRange{kHeaderRow, kBlockColumn, chart_row + kChartRows, last_column},
                  .page_breaks = PageBreaks(rows, scale, chart_row)});
}

}  // namespace ui
