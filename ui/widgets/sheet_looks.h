#pragma once

#include <QColor>
#include <QPalette>

#include "ui/widgets/colour_contrast.h"

namespace ui {

// The sheet's colours, written as red, green, blue.
inline const QColor kInputBackground(255, 192, 255);       // pink
inline const QColor kResultBackground(255, 255, 255);      // white
inline const QColor kTotalBackground(128, 255, 128);       // green
inline const QColor kCumulativeBackground(255, 255, 128);  // yellow
inline const QColor kFieldText(0, 0, 0);                   // black
inline const QColor kRepaymentText(255, 0, 0);             // red
inline const QColor kFeeText(128, 128, 255);               // light blue
inline const QColor kFocusedButton(192, 255, 192);         // light green
inline const QColor kFocusedButtonText(0, 0, 0);           // black on the light green
// The ring of a result field that has the caret: dark blue, above 4.5:1 on
// the white, green and yellow of the fields.
inline const QColor kFocusRing(0, 60, 170);
// A negative figure: a red that keeps a contrast above 4.5:1 on white,
// which pure red (4:1) does not.
inline const QColor kNegativeFigureText(192, 0, 0);
// The text of a result left from an earlier calculation: greyed, and still
// dark enough to read on white, green and yellow (contrast above 4.5:1).
inline const QColor kStaleText(0x5f, 0x5f, 0x5f);

// The fixed colours of a control, the same on any desktop palette.
struct FixedColours {
  QColor background;
  QColor text;
};

// The looks the sheet is drawn in. The colours above are its own look; the
// printed page and the workbook always keep it.
enum class SheetLook {
  Default,       // the sheet's own pastels, red and light blue
  Readable,      // 「見やすい配色」: the same hues, darker where they read too faintly
  HighContrast,  // the desktop's high-contrast palette: its own colours
};

// The look for the user's choice of 「見やすい配色」 on a desktop of this
// palette; a high-contrast palette is followed whatever the choice.
SheetLook LookFor(bool readable_chosen, const QPalette& palette);

// How a control of fixed colours is drawn in a look.
struct DrawnColours {
  QColor background;
  QColor text;
  QColor stale_text;  // the text of a result left from an earlier calculation
  QColor border;
  // The ring of a field that has the caret.
  QColor focus_ring;
  // Whether an input field draws its own border and focus ring over the
  // desktop style's frame, whose grey hardly shows on pink, nor on a
  // high-contrast theme's black; the sheet's own look keeps the style's.
  bool input_frame = false;
};
DrawnColours DrawnColoursOf(const FixedColours& described, SheetLook look, const QPalette& palette);

// The focus ring on a background: the desktop's highlight where it shows
// at kOutlineContrast, else the text colour.
QColor FocusRingOn(const QColor& background, const QPalette& palette);

// The 「計算」 button's face, caption and outline. The outline stands out
// from the window around it on any palette, light, dark or high-contrast.
struct ButtonColours {
  QColor face;
  QColor text;
  QColor outline;
};
ButtonColours CalculateButtonColours(SheetLook look, const QPalette& palette, bool focused,
                                     bool enabled);

}  // namespace ui
