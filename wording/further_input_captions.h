#pragma once

#include <cstddef>
#include <string_view>

namespace plan {

// The caption of a further input of the plan (calc/further_inputs.h) by its
// position: "試算期間", "子の数".
std::string_view FurtherInputCaption(std::size_t position);

}  // namespace plan
