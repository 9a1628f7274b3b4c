#pragma once

#include <string>
#include <string_view>

namespace plan {

inline constexpr std::string_view kHelpTitle = "使い方";

// The help window's text, plain: how to fill in the sheet, each input with
// its unit, how each result is found, and the commands with their keys.
// The captions are the sheet's own, so the help names what the window shows.
std::string HelpText();

}  // namespace plan
