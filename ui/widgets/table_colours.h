#pragma once

#include <QColor>
#include <QPalette>

#include "ui/widgets/sheet_looks.h"

namespace ui {

// The colours every table of figures is drawn in, taken from the palette in
// use (light, dark or high-contrast) so that the table reads as the
// desktop's other lists do: each text at kTextContrast on what it stands
// on, the ring of the cell the keyboard is on at kOutlineContrast against
// the cells beside it.
struct TableColours {
  QColor base;      // a cell's background
  QColor text;      // a figure
  QColor negative;  // a negative figure, in red
  QColor greyed;    // a figure of an earlier plan
  QColor selection;
  QColor selected_text;
  // The ring inside the cell the keyboard is on.
  QColor current;
  // The lines between the cells; none for the desktop style's own.
  QColor grid;
};

// In the sheet's own look the lines between cells are the style's; in
// 「見やすい配色」 and a high-contrast theme they stand out as the sheet's
// borders do.
TableColours TableColoursOf(SheetLook look, const QPalette& palette);

}  // namespace ui
