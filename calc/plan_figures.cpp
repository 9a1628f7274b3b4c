/*
 * Evaluates the indicators in the order of kIndicators, then the stress table, all from the one
 * completed sheet.
 */
#include "plan_figures.h"

namespace plan {

PlanFigures FiguresOfCompletedPlan(const PlanSheet& completed) {
  PlanFigures figures;
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    figures.indicator_texts[i] = IndicatorText(completed, kIndicators[i]);
  }
  figures.stress_cells = CalculateStressTable(completed);
  return figures;
}

}  // namespace plan
