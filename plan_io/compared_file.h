#pragma once

#include <string>

#include "plan_io/plan_file.h"
#include "wording/comparison_text.h"

namespace plan {

// A plan file as a column of the comparison: headed by the plan's name, or
// by the file's when it has none; calculated as it stands, with its
// figures when it completes and the reason when it does not.
ComparedPlan ComparedPlanFile(const std::string& path, PlanFile&& file);

}  // namespace plan
