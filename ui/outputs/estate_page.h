#pragma once

#include <vector>

#include "calc/inheritance_tax.h"
#include "calc/plan_projection.h"
#include "calc/plan_sheet.h"
#include "ui/outputs/page_body.h"

namespace ui {

// The pages of the inheritance-tax estimate, in the sheet's twips: its
// inputs as typed, the values of the land and the building, the estate and
// its tax without building and what the heirs pay of it, and a row for each
// year of its table (the cash, the debt, the relief, the building's value,
// the estate and its tax with the building, what building saves of the
// total and of what the heirs pay, a negative one in red with its minus
// sign and the line of why), then the one sentence of what it leaves out;
// on a page after it the chart of the two taxes. An estimate that stopped,
// or a projection it is drawn up from that stopped, gives the reason
// instead, on its one page. Stale: greyed.
std::vector<PageBody> EstatePages(const plan::ProjectionOutcome& projection,
                                  const plan::PlanSheet& completed,
                                  const plan::AssumptionTexts& assumptions,
                                  const plan::EstateInputTexts& inputs, bool stale,
                                  const PageRoom& room);

}  // namespace ui
