#pragma once

#include <QRect>

namespace ui {

// Where a window opened from another goes: down and right of it, far
// enough that both title bars show, so that a new window is never taken
// for the old one. It stays whole within free (the screen's room for
// windows), made smaller where it would reach past it; where the screen
// has no room down and right of the opener, it starts again at free's top
// left corner, one step in when the opener stands there. All rectangles
// are of the windows with their frames.
inline constexpr int kCascadeStep = 32;
QRect CascadedPlace(const QRect& opener, const QSize& wanted, const QRect& free);

}  // namespace ui
