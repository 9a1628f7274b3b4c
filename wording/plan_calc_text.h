#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

// What plan-calc says, in Japanese as the window does; --help also in English.

// The --help text, naming the input fields and the plan file's first line.
std::string PlanCalcUsage(std::string_view plan_file_header);

// The usage errors: an option it does not know, an argument beyond the one
// file, --help or --version beside other arguments, and the hint that
// follows each.
std::string UnknownOptionMessage(std::string_view option);
std::string ExtraArgumentMessage(std::string_view argument);
std::string NotAloneMessage(std::string_view option);  // --help with more
// --compare with no file or more than it compares.
std::string CompareCountMessage(std::size_t files);
inline constexpr std::string_view kTryPlanCalcHelp = "使い方は plan-calc --help で表示します。";

// Said when memory runs out, at any point; written without allocating.
inline constexpr std::string_view kPlanCalcOutOfMemory =
    "plan-calc: メモリが足りないため、計画表を作れませんでした。\n";

}  // namespace plan
