/*
 * Builds one plan's column of a comparison: a text, or a reason for its absence, for each row of a
 * fixed row list. CompareColumn first runs the projection, then the inheritance estimate that
 * rests on it, and keeps both in a Study so that the rows read the same results. FigureOf then
 * sends each row by its kind to the helper that finds its text. A refused projection or estimate
 * still leaves a full column: the rows that need it carry a reason, and the failure itself goes
 * into the column. The row list is the same for every plan, so columns of different plans line up
 * by position.
 */
#include "comparison_model.h"

#include <variant>

#include "number_text.h"

namespace plan {
namespace {

// The results most people judge a plan by.
constexpr auto kComparedResults =
    std::to_array({kTotalBuildingCost, kAnnualIncome, kMonthlyRepayment, kMonthlyBalance,
                   kAnnualBalance, kYear5NetIncome, kYear30Accumulated});

// A row's index is a position in this array, which FigureOf and ComparedProjectionFigureAt both
// turn back into the enumerator. Reordering the entries reorders the rows shown.
constexpr auto kComparedProjectionFigures = std::to_array({
    ComparedProjectionFigure::kFinalCumulative,
    ComparedProjectionFigure::kLoanEndYear,
    ComparedProjectionFigure::kDeadCrossYear,
    ComparedProjectionFigure::kCumulativeNegativeYear,
    ComparedProjectionFigure::kFirstNegativeCashFlowYear,
    ComparedProjectionFigure::kLowestAfterTaxCashFlow,
    ComparedProjectionFigure::kLowestAfterTaxCashFlowYear,
    ComparedProjectionFigure::kTotalInterest,
});

constexpr auto kComparedEstateFigures = std::to_array({
    ComparedEstateFigure::kTaxSavedAtCompletion,
    ComparedEstateFigure::kPayableSavedAtCompletion,
    ComparedEstateFigure::kTaxSavedAfterTenYears,
    ComparedEstateFigure::kPayableSavedAfterTenYears,
});

// For most kinds the index counts from 0 within the group, so the second stress row is {kStress,
// 1} and reads kComparedStress[1], 80 and 2.
std::vector<ComparedRow> AllRows() {
  std::vector<ComparedRow> rows;
  const auto add = [&rows](ComparedRowKind kind, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) rows.push_back({kind, i});
  };
  add(ComparedRowKind::kInput, kInputFields.size());
  // Here the index is the Lbl number itself, not a position in kComparedResults, because FigureOf
  // passes it straight to ResultText.
  for (const int result : kComparedResults)
    rows.push_back({ComparedRowKind::kResult, static_cast<std::size_t>(result)});
  add(ComparedRowKind::kIndicator, kIndicators.size());
  add(ComparedRowKind::kStress, kComparedStress.size());
  add(ComparedRowKind::kProjectionFigure, kComparedProjectionFigures.size());
  add(ComparedRowKind::kFurtherInput, kFurtherInputCount);
  add(ComparedRowKind::kEstateFigure, kComparedEstateFigures.size());
  return rows;
}

// What one plan's rows read beside its texts, drawn up once for them all.
struct Study {
  // A reference, so the plan must outlive the Study; CompareColumn keeps both only for the length
  // of its call.
  const ComparedPlan& plan;
  std::optional<Projection> projection;
  std::optional<InheritanceEstimate> estimate;
};

ComparedFigure Shown(std::optional<std::string> text, NoFigure otherwise) {
  if (text) return {std::move(text), NoFigure::kNone, std::nullopt};
  return {std::nullopt, otherwise, std::nullopt};
}

// A figure of the projection or the estimate with one decimal.
ComparedFigure Decimal(double value) {
  return Shown(ProjectionFigureText(value), NoFigure::kBeyondRange);
}

// A year of the summary; a plan without such a year (the loan never
// crosses its depreciation) shows the dash for no reason beyond the rule.
ComparedFigure Year(std::optional<double> year) {
  if (!year) return {std::nullopt, NoFigure::kNone, std::nullopt};
  return Shown(GeneralNumberText(*year), NoFigure::kBeyondRange);
}

// Why a figure resting on the projection has none, or nothing when it has one.
std::optional<NoFigure> MissingProjection(const Study& study) {
  // Tested first because CompareColumn projects only a completed plan: without one the projection
  // is missing too, and would wrongly be reported as refused.
  if (!study.plan.completed) return NoFigure::kNotCurrent;
  if (!study.projection) return NoFigure::kProjectionRefused;
  return std::nullopt;
}

ComparedFigure ProjectionFigure(const Study& study, ComparedProjectionFigure summary) {
  if (const auto missing = MissingProjection(study)) return {std::nullopt, *missing, std::nullopt};
  const Projection& p = *study.projection;
  switch (summary) {
    case ComparedProjectionFigure::kFinalCumulative:
      // Guards back(), which is undefined on an empty vector; the empty figure has no text and the
      // reason kNone.
      if (p.years.empty()) return {};
      return Decimal(p.years.back()[ProjectionColumn::Cumulative]);
    case ComparedProjectionFigure::kLoanEndYear:
      return Year(p.loan_end_year);
    case ComparedProjectionFigure::kDeadCrossYear:
      return Year(p.dead_cross_year);
    case ComparedProjectionFigure::kCumulativeNegativeYear:
      return Year(p.cumulative_negative_year);
    case ComparedProjectionFigure::kFirstNegativeCashFlowYear:
      return Year(p.first_negative_cash_flow_year);
    case ComparedProjectionFigure::kTotalInterest:
      return Decimal(p.total_interest);
    case ComparedProjectionFigure::kLowestAfterTaxCashFlow:
    case ComparedProjectionFigure::kLowestAfterTaxCashFlowYear: {
      // Both rows take their figure from the same lookup, so the value and the year shown belong
      // together.
      const auto lowest = LowestAfterTaxCashFlow(p);
      if (!lowest) return {};
      return summary == ComparedProjectionFigure::kLowestAfterTaxCashFlow ? Decimal(lowest->value)
                                                                          : Year(lowest->year);
    }
  }
  return {};
}

ComparedFigure EstateFigure(const Study& study, ComparedEstateFigure summary) {
  // The projection's reason goes before the estimate's, since no estimate is attempted without a
  // projection.
  if (const auto missing = MissingProjection(study)) return {std::nullopt, *missing, std::nullopt};
  if (!study.estimate) return {std::nullopt, NoFigure::kEstimateRefused, std::nullopt};
  const bool at_completion = summary == ComparedEstateFigure::kTaxSavedAtCompletion ||
                             summary == ComparedEstateFigure::kPayableSavedAtCompletion;
  const bool payable = summary == ComparedEstateFigure::kPayableSavedAtCompletion ||
                       summary == ComparedEstateFigure::kPayableSavedAfterTenYears;
  // Completion is year 0. For kPayableSavedAfterTenYears, payable is true and year is 10, so the
  // loop returns payable_saved of the entry numbered 10; if no entry has that number, the result
  // is kNoSuchYear.
  const int year = at_completion ? 0 : 10;
  for (const EstateYear& at : study.estimate->years) {
    if (at.year == year) return Decimal(payable ? at.payable_saved : at.tax_saved);
  }
  return {std::nullopt, NoFigure::kNoSuchYear, std::nullopt};
}

ComparedFigure StressFigure(const Study& study, const ComparedStress& stress) {
  const ComparedPlan& plan = study.plan;
  if (!plan.completed || !plan.figures) return {std::nullopt, NoFigure::kNotCurrent, std::nullopt};
  const std::vector<StressCell>& cells = plan.figures->stress_cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].occupancy != stress.occupancy || cells[i].rate_rise != stress.rate_rise) continue;
    if (cells[i].text) return {cells[i].text, NoFigure::kNone, std::nullopt};
    // i is the position in the plan's own stress_cells, not in kComparedStress, so that a reader
    // can look up the failed cell there.
    return {std::nullopt, NoFigure::kStressCellRefused, i};
  }
  return {};
}

ComparedFigure FigureOf(const Study& study, const ComparedRow& row) {
  const ComparedPlan& plan = study.plan;
  switch (row.kind) {
    case ComparedRowKind::kInput:
      // Inputs, here and under kFurtherInput, are shown even when the plan has no current
      // calculation.
      return {plan.inputs[row.index], NoFigure::kNone, std::nullopt};
    case ComparedRowKind::kResult:
      if (!plan.completed) return {std::nullopt, NoFigure::kNotCurrent, std::nullopt};
      return {plan.completed->ResultText(static_cast<int>(row.index)), NoFigure::kNone,
              std::nullopt};
    case ComparedRowKind::kIndicator:
      if (!plan.completed) return {std::nullopt, NoFigure::kNotCurrent, std::nullopt};
      // An indicator without a text keeps the reason kNone, as does a completed plan that has no
      // figures.
      return {plan.figures ? plan.figures->indicator_texts[row.index] : std::nullopt,
              NoFigure::kNone, std::nullopt};
    case ComparedRowKind::kStress:
      return StressFigure(study, kComparedStress[row.index]);
    case ComparedRowKind::kProjectionFigure:
      return ProjectionFigure(study, kComparedProjectionFigures[row.index]);
    case ComparedRowKind::kFurtherInput:
      return {FurtherInputText(plan.further, row.index), NoFigure::kNone, std::nullopt};
    case ComparedRowKind::kEstateFigure:
      return EstateFigure(study, kComparedEstateFigures[row.index]);
  }
  return {};
}

}  // namespace

std::span<const ComparedRow> ComparedRows() {
  // Built on the first call and kept until the program ends, so the returned span stays valid and
  // each call gives the same order.
  static const std::vector<ComparedRow> rows = AllRows();
  return rows;
}

// The index is not checked; it must come from a row of kind kProjectionFigure.
ComparedProjectionFigure ComparedProjectionFigureAt(std::size_t index) {
  return kComparedProjectionFigures[index];
}
ComparedEstateFigure ComparedEstateFigureAt(std::size_t index) {
  return kComparedEstateFigures[index];
}

namespace {

std::vector<double> CumulativeOf(const Projection& projection) {
  std::vector<double> cumulative;
  cumulative.reserve(projection.years.size());
  for (const ProjectionYear& year : projection.years)
    cumulative.push_back(year[ProjectionColumn::Cumulative]);
  return cumulative;
}

}  // namespace

ComparedColumn CompareColumn(const ComparedPlan& plan) {
  ComparedColumn column;
  Study study{plan, std::nullopt, std::nullopt};
  if (plan.completed) {
    ProjectionOutcome projected = ProjectPlan(*plan.completed, plan.further.assumptions);
    // On a refusal the study keeps neither projection nor estimate and cumulative stays empty, yet
    // the rows below are still filled.
    if (auto* failure = std::get_if<ProjectionFailure>(&projected)) {
      column.projection_failure = *failure;
    } else {
      // Moved out of the outcome, so the estimate and the cumulative series must read
      // study.projection from here on.
      study.projection = std::get<Projection>(std::move(projected));
      EstateOutcome estimated =
          EstimateInheritance(*plan.completed, *study.projection, plan.further.estate);
      if (auto* refused = std::get_if<EstateFailure>(&estimated))
        column.estate_failure = *refused;
      else
        study.estimate = std::get<InheritanceEstimate>(std::move(estimated));
      column.cumulative = CumulativeOf(*study.projection);
    }
  }
  const std::span<const ComparedRow> rows = ComparedRows();
  column.figures.reserve(rows.size());
  // One figure is pushed for each row, even an empty one, so figures[i] always belongs to
  // ComparedRows()[i].
  for (const ComparedRow& row : rows) column.figures.push_back(FigureOf(study, row));
  return column;
}

}  // namespace plan
