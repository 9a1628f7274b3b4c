#pragma once

namespace ui {

// Tells screen readers what the window's plain widgets are: the plan
// window is a frame (a top-level window, not a filler) and the separator
// lines are separators (not unnamed frames). Installed once, at start.
void InstallAccessibleRoles();

}  // namespace ui
