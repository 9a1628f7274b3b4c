#include "ui/widgets/table_colours.h"

namespace ui {

TableColours TableColoursOf(SheetLook look, const QPalette& palette) {
  TableColours colours;
  colours.base = palette.color(QPalette::Base);
  colours.text = ShadeThatReadsOn(colours.base, palette.color(QPalette::Text), kTextContrast);
  colours.negative = ShadeThatReadsOn(colours.base, kNegativeFigureText, kTextContrast);
  colours.greyed = ShadeThatReadsOn(colours.base, kStaleText, kTextContrast);
  // The desktop's selection keeps its text; where that text reads too
  // faintly on it (white on a mid blue), the selection is the shade of
  // its hue the text reads on.
  colours.selected_text = palette.color(QPalette::HighlightedText);
  colours.selection =
      ShadeThatReadsOn(colours.selected_text, palette.color(QPalette::Highlight), kTextContrast);
  colours.current = FocusRingOn(colours.base, palette);
  if (look != SheetLook::Default)
    colours.grid = ShadeThatReadsOn(colours.base, palette.color(QPalette::Mid), kOutlineContrast);
  return colours;
}

}  // namespace ui
