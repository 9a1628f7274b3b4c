// The workbook's second worksheet 「投資指標」: the figures of a completed
// plan, each with its unit and what it means, and the stress table.

#include <string>

#include "spreadsheet/spreadsheet_cell.h"
#include "ui/workbook_sheets.h"
#include "wording/document_text.h"
#include "wording/figure_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"

namespace ui {
namespace {

// A figure as a cell: a percentage is the fraction it stands for, in a
// percent format.
plan::SpreadsheetCell FigureOf(const std::string& text) {
  return text.ends_with('%') ? plan::PercentCell(text) : plan::ResultCell(text);
}

}  // namespace

// A failed plan of the stress table has its reason in its cell's comment;
// a plan without figures (its calculation did not complete) says so.
void WriteFiguresWorksheet(XlsxWorkbook& workbook, const PageDetails& details) {
  lxw_worksheet* worksheet = workbook.AddSheet(plan::kIndicatorsTitle);
  if (worksheet == nullptr) return;
  constexpr int kCaptionPixels = 240;
  constexpr int kValuePixels = 137;
  constexpr int kExplanationPixels = 720;
  workbook.SetColumnPixels(worksheet, 0, 0, kCaptionPixels);
  workbook.SetColumnPixels(worksheet, 1, 4, kValuePixels);
  workbook.SetColumnPixels(worksheet, 5, 5, kExplanationPixels);
  const CellFormat heading = LookOf(kHeadingFont, Qt::black);
  CellFormat caption = LookOf(kFieldFont, Qt::black);
  caption.borders = CellFormat::Borders::All;
  const CellFormat note = LookOf(kFieldFont, Qt::black);
  // Figures from before the inputs changed are greyed, as in the window.
  const bool stale = details.inputs_changed;
  CellFormat figure = LookOf(kFieldFont, stale ? kStaleText : QColor(Qt::black), Qt::white);
  figure.borders = CellFormat::Borders::All;
  figure.right_aligned = true;
  const auto figure_look = [&](const std::string& number_format) {
    CellFormat look = figure;
    look.number_format = number_format;
    return look;
  };
  PrintAsThePlan(workbook, worksheet, details);
  int row = 0;
  workbook.Write(worksheet, row++, 0, plan::TextCell(plan::kIndicatorsTitle), heading);
  const CellFormat mark = LookOf(kHeadingFont, kMarkColour);
  if (!details.figures) {
    workbook.Write(worksheet, row, 0, plan::TextCell(plan::kIncompletePlanMark), mark);
    return;
  }
  if (stale) {
    workbook.Write(worksheet, {row, 0, row, 5}, plan::TextCell(plan::kStalePlanMark), mark);
    ++row;
  }
  const plan::PlanFigures& figures = *details.figures;
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    const plan::Indicator indicator = plan::kIndicators[i];
    const plan::SpreadsheetCell value = FigureOf(plan::ShownFigure(figures.indicator_texts[i]));
    workbook.Write(worksheet, row, 0, plan::TextCell(plan::IndicatorCaption(indicator)), caption);
    workbook.Write(worksheet, row, 1, value, figure_look(value.number_format));
    workbook.Write(worksheet, row, 2, plan::TextCell(plan::IndicatorUnit(indicator)), note);
    workbook.Write(worksheet, row, 5, plan::TextCell(plan::IndicatorExplanation(indicator)), note);
    ++row;
  }
  ++row;
  workbook.Write(worksheet, row++, 0, plan::TextCell(plan::kStressTableTitle), heading);
  for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
    workbook.Write(worksheet, row, static_cast<int>(column) + 1,
                   plan::TextCell(plan::StressRateRiseCaption(plan::kStressRateRises[column])),
                   caption);
  }
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    const plan::StressCell& stress = figures.stress_cells[i];
    const auto column = static_cast<int>(i % plan::kStressRateRises.size());
    if (column == 0) {
      ++row;
      workbook.Write(worksheet, row, 0,
                     plan::TextCell(plan::StressOccupancyCaption(stress.occupancy)), caption);
    }
    plan::SpreadsheetCell cell = plan::ResultCell(plan::ShownFigure(stress.text));
    if (stress.failure) cell.typed_text = plan::CellString(plan::StressCellExplanation(stress));
    workbook.Write(worksheet, row, column + 1, cell,
                   figure_look(cell.number_format.empty() || stale
                                   ? cell.number_format
                                   : plan::RedWhenNegative(cell.number_format)));
  }
  row += 2;
  workbook.Write(worksheet, row, 0, plan::TextCell(plan::kStressTableExplanation), note);
}

}  // namespace ui
