#pragma once

#include "calc/inheritance_tax.h"
#include "calc/plan_projection.h"
#include "calc/plan_sheet.h"
#include "ui/outputs/page_body.h"

namespace ui {

// The page of the inheritance-tax estimate, in the sheet's twips: its seven
// inputs as typed, the values of the land and the building, the estate and
// its tax without building, and a row for each year of its table (the cash,
// the debt, the estate and its tax with the building, and what building
// saves, a negative one in red with its minus sign), then the one sentence
// of what it leaves out. An estimate that stopped, or a projection it is
// drawn up from that stopped, gives the reason instead. Stale: greyed.
PageBody EstatePage(const plan::ProjectionOutcome& projection, const plan::PlanSheet& completed,
                    const plan::AssumptionTexts& assumptions, const plan::EstateInputTexts& inputs,
                    bool stale);

}  // namespace ui
