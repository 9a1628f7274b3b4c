#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/unlikely_inputs.h"

namespace plan {

// The status bar's question after a completed calculation about a figure
// few people mean: 「金利 0.025％ は小さすぎませんか？」, 「返済期間 360年 は
// 長すぎませんか？」. typed is the field's text as typed.
std::string UnlikelyInputNote(const UnlikelyInput& input, std::string_view typed);

// The notes of a completed plan's sheet, one after the other, or empty.
std::string UnlikelyInputNotes(const PlanSheet& sheet);

}  // namespace plan
