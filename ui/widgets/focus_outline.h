#pragma once

class QWidget;

namespace ui {

// Draws a ring two pixels wide inside the widget's edge, over what its
// style draws, while it has the keyboard: for controls whose style marks
// the focus too faintly to find (a toolbar's flat buttons). The ring stands
// out from the window's colour, which such a control stands on.
void OutlineFocus(QWidget& widget);

}  // namespace ui
