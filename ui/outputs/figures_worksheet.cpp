// The workbook's second worksheet 「投資指標」: the figures of a completed
// plan, each with its unit and what it means, and the stress table.

#include <string>

#include "spreadsheet/spreadsheet_cell.h"
#include "ui/outputs/workbook_sheets.h"
#include "wording/document_text.h"
#include "wording/figure_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"

namespace ui {

// A failed plan of the stress table has its reason in its cell's comment;
// a plan without figures (its calculation did not complete) says so.
void WriteFiguresWorksheet(XlsxWorkbook& workbook, const PageDetails& details) {
  constexpr int kExplanationColumn = 5;
  const FigureLooks looks(details.inputs_changed);
  // details.figures is dereferenced below, so the return on an empty result is what keeps a plan
  // without figures from getting that far; has_value() passes the condition on.
  const std::optional<BegunSheet> begun =
      BeginFigureSheet(workbook, details, {plan::kIndicatorsTitle, 240, 137, 4, kExplanationColumn},
                       details.figures.has_value(), looks);
  if (!begun) return;
  lxw_worksheet* worksheet = begun->worksheet;
  int row = begun->row;
  constexpr int kExplanationPixels = 720;
  workbook.SetColumnPixels(worksheet, kExplanationColumn, kExplanationColumn, kExplanationPixels);
  const plan::PlanFigures& figures = *details.figures;
  // indicator_texts is read by the position in kIndicators, so the two have to keep one order and
  // length.
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    const plan::Indicator indicator = plan::kIndicators[i];
    const plan::SpreadsheetCell value =
        ShownFigureCell(plan::ShownFigure(figures.indicator_texts[i]));
    workbook.Write(worksheet, row, 0, plan::TextCell(plan::IndicatorCaption(indicator)),
                   looks.caption);
    // The look takes its number format from the cell just written, so the two have to come from
    // the same value.
    workbook.Write(worksheet, row, 1, value, looks.Figure(value.number_format));
    workbook.Write(worksheet, row, 2, plan::TextCell(plan::IndicatorUnit(indicator)), looks.note);
    workbook.Write(worksheet, row, kExplanationColumn,
                   plan::TextCell(plan::IndicatorExplanation(indicator)), looks.note);
    ++row;
  }
  ++row;
  workbook.Write(worksheet, row++, 0, plan::TextCell(plan::kStressTableTitle), looks.heading);
  // Column 0 is left for the occupancy captions. row stays on this heading line, since the loop
  // over the cells steps down before it writes each row.
  for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
    workbook.Write(worksheet, row, static_cast<int>(column) + 1,
                   plan::TextCell(plan::StressRateRiseCaption(plan::kStressRateRises[column])),
                   looks.caption);
  }
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    const plan::StressCell& stress = figures.stress_cells[i];
    // The cells lie in one flat list, a run of rate rises for each occupancy. With four rises, i =
    // 5 would give column 1, the second figure of the second row, written to worksheet column 2;
    // runs of another length would put figures under the wrong rise.
    const auto column = static_cast<int>(i % plan::kStressRateRises.size());
    if (column == 0) {
      ++row;
      workbook.Write(worksheet, row, 0,
                     plan::TextCell(plan::StressOccupancyCaption(stress.occupancy)), looks.caption);
    }
    plan::SpreadsheetCell cell = plan::ResultCell(plan::ShownFigure(stress.text));
    if (stress.failure) cell.typed_text = plan::CellString(plan::StressCellExplanation(stress));
    workbook.Write(worksheet, row, column + 1, cell, looks.Figure(cell.number_format, true));
  }
  // row still stands on the last line written, so 2 leaves one blank line before the explanation.
  row += 2;
  workbook.Write(worksheet, row, 0, plan::TextCell(plan::kStressTableExplanation), looks.note);
}

}  // namespace ui
