#pragma once

#include <string>
#include <string_view>

namespace plan {

inline constexpr std::string_view kHelpTitle = "使い方";

// The help window's text, plain: how to fill in the sheet, each input with
// its unit, how each result is found, and the commands with their keys.
// The results by the sheet's own captions, so the help names what the window
// shows; the inputs by the names a screen reader gives them, which are their
// captions but where a caption is only a unit or a bare word of its block.
std::string HelpText();

}  // namespace plan
