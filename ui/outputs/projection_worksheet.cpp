// The workbook's worksheet 「長期収支」: the plan over the years of a completed
// plan, with the assumptions it was drawn up with, its summary, the table
// of the years as number cells and charts of the table's cells.

#include <string>
#include <variant>

#include "calc/plan_projection.h"
#include "spreadsheet/spreadsheet_cell.h"
#include "ui/outputs/workbook_sheets.h"
#include "ui/widgets/chart_colours.h"
#include "wording/further_input_captions.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

constexpr int kLastColumn = static_cast<int>(plan::kProjectionColumnCount);

// The column of the table that holds a figure: the years are the first.
int ColumnOf(plan::ProjectionColumn column) { return static_cast<int>(column) + 1; }

// The summary, then the table (a heading row, a row a year) and its two
// charts below it. Each figure is the number its text shows, rounded as
// the window rounds it; a figure without a value is the dash.
void WriteProjection(XlsxWorkbook& workbook, lxw_worksheet* worksheet, int row,
                     const plan::Projection& projection, const FigureLooks& looks) {
  for (const plan::ProjectionSummaryLine& summary : plan::ProjectionSummary(projection)) {
    workbook.Write(worksheet, row, 0, plan::TextCell(summary.caption), looks.caption);
    workbook.Write(worksheet, row, 1, plan::TextCell(summary.shown), looks.Figure({}));
    ++row;
  }
  ++row;
  workbook.Write(worksheet, row++, 0, plan::TextCell(plan::kPageFooter), looks.note);
  const int header_row = row++;
  workbook.Write(worksheet, header_row, 0, plan::TextCell(plan::kProjectionYearHeading),
                 looks.caption);
  for (const plan::ProjectionColumn column : plan::kProjectionColumns) {
    workbook.Write(worksheet, header_row, ColumnOf(column),
                   plan::TextCell(plan::ProjectionColumnCaption(column)), looks.caption);
  }
  const int first_row = row;
  for (std::size_t i = 0; i < projection.years.size(); ++i, ++row) {
    const plan::SpreadsheetCell year =
        plan::ResultCell(plan::ProjectionYearText(static_cast<double>(i + 1)));
    workbook.Write(worksheet, row, 0, year, looks.Figure(year.number_format));
    for (const plan::ProjectionColumn column : plan::kProjectionColumns) {
      const plan::SpreadsheetCell figure =
          plan::ResultCell(plan::ProjectionFigureShown(column, projection.years[i][column]));
      workbook.Write(worksheet, row, ColumnOf(column), figure,
                     looks.Figure(figure.number_format, true));
    }
  }
  if (projection.years.empty()) return;
  // The charts side by side below the table, over the table's own cells,
  // so that a figure changed in the table changes them too.
  // In the colours of the printed chart.
  const ChartColours& paper = PaperChartColours();
  constexpr int kChartWidth = 640;
  constexpr int kChartHeight = 320;
  const int last_row = row - 1;
  CellChart chart{
      .kind = CellChart::Kind::Columns,
      .title = std::string(plan::kAfterTaxCashFlowChartTitle),
      .category_axis = std::string(plan::kProjectionYearAxis),
      .value_axis = std::string(plan::kProjectionAmountAxis),
      .sheet_name = std::string(plan::kProjectionTitle),
      .header_row = header_row,
      .first_row = first_row,
      .last_row = last_row,
      .category_column = 0,
      .series = {{ColumnOf(plan::ProjectionColumn::AfterTaxCashFlow), Rgb(paper.positive_bars)}},
      .hollow_when_negative = true};
  const int chart_row = row + 1;
  workbook.InsertChart(worksheet, chart_row, 0, chart, kChartWidth, kChartHeight);
  chart.kind = CellChart::Kind::Lines;
  chart.title = plan::kBalancesChartTitle;
  chart.series = {{ColumnOf(plan::ProjectionColumn::Cumulative), Rgb(paper.cumulative)},
                  {ColumnOf(plan::ProjectionColumn::LoanBalance), Rgb(paper.balance)}};
  chart.hollow_when_negative = false;
  workbook.InsertChart(worksheet, chart_row, 8, chart, kChartWidth, kChartHeight);
}

}  // namespace

// A plan without a completed calculation says so; a projection that
// stopped (an assumption refused) gives its reason instead of the table.
void WriteProjectionWorksheet(XlsxWorkbook& workbook, const PageDetails& details) {
  const FigureLooks looks(details.inputs_changed);
  const std::optional<BegunSheet> begun = BeginFigureSheet(
      workbook, details, {plan::kProjectionTitle, 170, 84, kLastColumn, kLastColumn},
      details.completed_sheet.has_value(), looks);
  if (!begun) return;
  lxw_worksheet* worksheet = begun->worksheet;
  int row = begun->row;
  const plan::AssumptionTexts& assumptions = details.further_inputs.assumptions;
  for (const plan::Assumption assumption : plan::kAssumptions) {
    const std::string& typed = assumptions[plan::AssumptionPosition(assumption)];
    WriteInputRow(workbook, worksheet, row++, plan::AssumptionCaption(assumption), typed,
                  plan::FurtherInputNote(plan::FurtherInputPosition(assumption), typed), looks);
  }
  ++row;
  const plan::MemoryPlanSheet& completed = *details.completed_sheet;
  const plan::ProjectionOutcome outcome = plan::ProjectPlan(completed, assumptions);
  if (const auto* failure = std::get_if<plan::ProjectionFailure>(&outcome)) {
    workbook.Write(worksheet, row, 0,
                   plan::TextCell(plan::ProjectionFailureMessage(*failure, completed, assumptions)),
                   looks.mark);
    return;
  }
  WriteProjection(workbook, worksheet, row, std::get<plan::Projection>(outcome), looks);
}

}  // namespace ui
