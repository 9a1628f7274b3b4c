/*
 * Runs a read plan's input texts through a fresh in-memory sheet, which moves into the result only
 * when the calculation succeeds.
 */
#include "plan_io/compared_file.h"

#include <utility>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "calc/plan_figures.h"
#include "wording/failure_message.h"

namespace plan {

ComparedPlan ComparedPlanFile(const std::string& path, PlanFile&& file) {
  ComparedPlan compared;
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  compared.file_name = path.substr(path.find_last_of('/') + 1);
  compared.title = !file.name.empty() ? std::move(file.name) : compared.file_name;
  compared.further = std::move(file.further);
  MemoryPlanSheet sheet;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    // Copied first, because the next line moves the text out.
    compared.inputs[i] = file.texts[i];
    sheet.TakeInputText(kInputFields[i], std::move(file.texts[i]));
  }
  if (const auto failure = CalculatePlan(sheet)) {
    compared.why_no_figures = FailureReason(*failure, sheet);
  } else {
    // The figures must be taken before the sheet is moved away.
    compared.figures = FiguresOfCompletedPlan(sheet);
    compared.completed = std::move(sheet);
  }
  return compared;
}

}  // namespace plan
