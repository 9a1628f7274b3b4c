#pragma once

#include <vector>

#include "calc/plan_projection.h"
#include "calc/plan_sheet.h"
#include "ui/outputs/page_body.h"

namespace ui {

// The pages of the plan over the years, laid out in the room of a page:
// the assumptions as typed with their units, the summary, and the table a
// row a year with a column a figure, going on over further pages under its
// header when its years do not fit one (in parts of the columns that fit
// across, where not all do); then a page with its chart. A
// projection that stopped gives its reason instead of the summary, the
// table and the chart. Stale: the figures are greyed, as the window greys
// them when the inputs changed after the calculation they come from.
std::vector<PageBody> ProjectionPages(const plan::ProjectionOutcome& outcome,
                                      const plan::PlanSheet& completed,
                                      const plan::AssumptionTexts& assumptions, bool stale,
                                      const PageRoom& room);

}  // namespace ui
