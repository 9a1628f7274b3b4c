#pragma once

#include <vector>

#include "calc/plan_projection.h"
#include "calc/plan_sheet.h"
#include "ui/outputs/page_body.h"

namespace ui {

// The pages of the plan over the years, in the sheet's twips: the
// assumptions as typed with their units, the summary, and the table a row a
// year with its fifteen columns, going on over further pages under its
// header when its years do not fit one; then a page with its chart. A
// projection that stopped gives its reason instead of the summary, the
// table and the chart. Stale: the figures are greyed, as the window greys
// them when the inputs changed after the calculation they come from.
std::vector<PageBody> ProjectionPages(const plan::ProjectionOutcome& outcome,
                                      const plan::PlanSheet& completed,
                                      const plan::AssumptionTexts& assumptions, bool stale);

}  // namespace ui
