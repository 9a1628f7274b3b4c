#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "further_inputs.h"
#include "inheritance_tax.h"
#include "memory_plan_sheet.h"
#include "plan_fields.h"
#include "plan_figures.h"
#include "plan_projection.h"

namespace plan {

// One plan of a comparison, as its window or its file holds it.
struct ComparedPlan {
  std::string title;      // 物件名, or the file's name, or the untitled plan's name
  std::string file_name;  // the name of the plan's file, empty for a plan without one
  std::array<std::string, kInputFields.size()> inputs;  // as typed, in the order of kInputFields
  FurtherInputs further;
  // The plan's texts and figures when its last calculation completed and no
  // input changed since; otherwise none, and why, in the words of whoever
  // knows the plan's state (its window, or the file that could not be read).
  std::optional<MemoryPlanSheet> completed;
  std::optional<PlanFigures> figures;
  std::string why_no_figures;
};

// What a row of the comparison shows of each plan.
enum class ComparedRowKind {
  kInput,             // a sheet's input as typed; index: of kInputFields
  kResult,            // a result of the sheet; index: the Lbl
  kIndicator,         // index: of kIndicators
  kStress,            // index: of kComparedStress
  kProjectionFigure,  // index: a ComparedProjectionFigure
  kFurtherInput,      // an assumption or an estate input; index: its position
  kEstateFigure,      // index: a ComparedEstateFigure
};

// The projection's figures in short that the comparison shows.
enum class ComparedProjectionFigure {
  kFinalCumulative,
  kLoanEndYear,
  kDeadCrossYear,
  kCumulativeNegativeYear,
  kFirstNegativeCashFlowYear,
  kLowestAfterTaxCashFlow,
  kLowestAfterTaxCashFlowYear,
  kTotalInterest,
};

// The estimate's figures the comparison shows: what building saves in
// inheritance tax, the total and what the heirs pay, at completion and ten
// years on.
enum class ComparedEstateFigure {
  kTaxSavedAtCompletion,
  kPayableSavedAtCompletion,
  kTaxSavedAfterTenYears,
  kPayableSavedAfterTenYears,
};

// The stress cells shown: a tenth of the units empty with the rate a point
// higher, and a fifth empty with two points.
struct ComparedStress {
  int occupancy;
  int rate_rise;
};
inline constexpr std::array<ComparedStress, 2> kComparedStress = {{{90, 1}, {80, 2}}};

struct ComparedRow {
  ComparedRowKind kind;
  std::size_t index;
};

// The figure a row of kProjectionFigure or kEstateFigure shows, by its index.
ComparedProjectionFigure ComparedProjectionFigureAt(std::size_t index);
ComparedEstateFigure ComparedEstateFigureAt(std::size_t index);

// Every row of the comparison in order: the sheet's inputs, its main
// results, the indicators, two stress cells, the projection's summary,
// then what the plan rests on (every input beside the sheet, in the order
// of kFurtherInputRows) and the estimate's summary.
std::span<const ComparedRow> ComparedRows();

// Why a plan's cell has no figure.
enum class NoFigure {
  kNone,               // it has one
  kNotCurrent,         // no current calculation: the plan's why_no_figures
  kProjectionRefused,  // the projection was refused: the column's projection failure
  kEstimateRefused,    // the estimate was refused: the column's estate failure
  kStressCellRefused,  // the stressed plan failed: the column's stress cell
  kBeyondRange,        // the figure is beyond the range of a double
  kNoSuchYear,         // the projection has no such year (a year-10 figure of a shorter one)
};

struct ComparedFigure {
  std::optional<std::string> text;
  NoFigure why = NoFigure::kNone;
  // The stress cell, of the plan's figures, whose failure explains the dash.
  std::optional<std::size_t> stress_cell;
};

// A plan's column: each row's figure, in the order of ComparedRows(), drawn
// up from one projection and one estimate, and the cumulative after-tax
// cash flow of each year for the chart (empty without a projection).
struct ComparedColumn {
  std::vector<ComparedFigure> figures;
  std::vector<double> cumulative;
  std::optional<ProjectionFailure> projection_failure;
  std::optional<EstateFailure> estate_failure;
};

ComparedColumn CompareColumn(const ComparedPlan& plan);

}  // namespace plan
