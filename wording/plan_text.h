#pragma once

#include <string>

#include "calc/plan_sheet.h"

namespace plan {

// The whole plan as tab-separated text, one row a line, ready to paste into
// a spreadsheet: first every summary field as a caption and its text, block
// by block and inputs included, then an empty line and the repayment plan
// table with its headings. Tabs and line breaks inside a text become spaces,
// so that they cannot break the rows, and a text that is no number but
// would start a spreadsheet formula is written with a leading apostrophe.
std::string PlanAsTabSeparatedText(const PlanSheet& sheet);

}  // namespace plan
