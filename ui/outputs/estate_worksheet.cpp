// The workbook's worksheet 「相続税の試算」: what building does to the
// landowner's inheritance tax, at completion and as the years of the plan
// pass, as number cells, with what the estimate leaves out.

#include <string>
#include <variant>

#include "calc/inheritance_tax.h"
#include "calc/plan_projection.h"
#include "spreadsheet/spreadsheet_cell.h"
#include "ui/outputs/workbook_sheets.h"
#include "wording/estate_text.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"

namespace ui {
namespace {

constexpr int kLastColumn = 9;

// A figure as the window shows it: the number of its text, one decimal.
plan::SpreadsheetCell FigureOf(double value) {
  return plan::ResultCell(plan::EstateFigureShown(value));
}

// The values of the land and the building, the figures without building,
// then the table of the years.
void WriteEstimate(XlsxWorkbook& workbook, lxw_worksheet* worksheet, int row,
                   const plan::InheritanceEstimate& estimate, const FigureLooks& looks) {
  workbook.Write(worksheet, row++, 0, plan::TextCell(plan::kPageFooter), looks.note);
  const auto figure_row = [&](std::string_view caption, double value) {
    const plan::SpreadsheetCell figure = FigureOf(value);
    workbook.Write(worksheet, row, 0, plan::TextCell(caption), looks.caption);
    workbook.Write(worksheet, row, 1, figure, looks.Figure(figure.number_format, true));
    ++row;
  };
  figure_row(plan::kLandValueLetCaption, estimate.land_value_let);
  figure_row(plan::kBuildingValueLetCaption, estimate.building_value_let);
  figure_row(plan::kEstateWithoutCaption, estimate.estate_without);
  figure_row(plan::kTaxWithoutCaption, estimate.tax_without);
  figure_row(plan::kPayableWithoutCaption, estimate.payable_without);
  ++row;
  constexpr auto kHeadings = std::to_array<std::string_view>(
      {plan::kCashCaption, plan::kDebtCaption, plan::kReliefCaption, plan::kBuildingValueCaption,
       plan::kEstateWithCaption, plan::kTaxWithCaption, plan::kTaxSavedCaption,
       plan::kPayableWithCaption, plan::kPayableSavedCaption});
  workbook.Write(worksheet, row, 0, plan::TextCell(plan::kProjectionYearHeading), looks.caption);
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    workbook.Write(worksheet, row, static_cast<int>(i) + 1, plan::TextCell(kHeadings[i]),
                   looks.caption);
  }
  ++row;
  for (const plan::EstateYear& year : estimate.years) {
    workbook.Write(worksheet, row, 0, plan::TextCell(plan::EstateYearCaption(year.year)),
                   looks.caption);
    const auto values = std::to_array<double>(
        {year.cash, year.debt, year.relief, year.building_value, year.estate_with, year.tax_with,
         year.tax_saved, year.payable_with, year.payable_saved});
    static_assert(values.size() == kHeadings.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      const plan::SpreadsheetCell figure = FigureOf(values[i]);
      workbook.Write(worksheet, row, static_cast<int>(i) + 1, figure,
                     looks.Figure(figure.number_format, true));
    }
    ++row;
  }
  ++row;
  const std::string_view negative = plan::EstateNegativeSavingNote(estimate);
  if (!negative.empty()) workbook.Write(worksheet, row++, 0, plan::TextCell(negative), looks.note);
  workbook.Write(worksheet, row, 0, plan::TextCell(plan::kEstateSimplifications), looks.note);
}

}  // namespace

// A plan without a completed calculation says so; an estimate that stopped
// (an input refused, or the projection it is drawn up from) gives its
// reason instead of the figures.
void WriteEstateWorksheet(XlsxWorkbook& workbook, const PageDetails& details) {
  const FigureLooks looks(details.inputs_changed);
  const std::optional<BegunSheet> begun =
      BeginFigureSheet(workbook, details, {plan::kEstateTitle, 240, 200, kLastColumn, kLastColumn},
                       details.completed_sheet.has_value(), looks);
  if (!begun) return;
  lxw_worksheet* worksheet = begun->worksheet;
  int row = begun->row;
  const plan::FurtherInputs& further = details.further_inputs;
  for (const plan::EstateInput input : plan::kEstateInputs) {
    WriteInputRow(workbook, worksheet, row++, plan::EstateInputCaption(input),
                  further.estate[plan::EstateInputPosition(input)], plan::EstateInputUnit(input),
                  looks);
  }
  ++row;
  const plan::MemoryPlanSheet& completed = *details.completed_sheet;
  const plan::ProjectionOutcome projection = plan::ProjectPlan(completed, further.assumptions);
  std::string stopped;
  if (const auto* failure = std::get_if<plan::ProjectionFailure>(&projection)) {
    stopped = plan::ProjectionFailureMessage(*failure, completed, further.assumptions);
  } else {
    const plan::EstateOutcome outcome = plan::EstimateInheritance(
        completed, std::get<plan::Projection>(projection), further.estate);
    if (const auto* estimate = std::get_if<plan::InheritanceEstimate>(&outcome)) {
      WriteEstimate(workbook, worksheet, row, *estimate, looks);
      return;
    }
    stopped = plan::EstateFailureMessage(std::get<plan::EstateFailure>(outcome), completed,
                                         further.estate);
  }
  workbook.Write(worksheet, row, 0, plan::TextCell(stopped), looks.mark);
}

}  // namespace ui
