#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

#include "ui/twips.h"

namespace ui {

// Where every control of the main window stands, and how it looks: the one
// description of the sheet, which the window builds its controls from and
// the printed page draws.

inline constexpr TwipRect kLaidOutArea = {0, 0, 15240, 11010};
inline constexpr int kFieldHeight = 375;
// The width of a border or a separator line on the page: one pixel of the
// window, in twips.
inline constexpr int kPenTwips = kTwipsPerPixel;

enum class FontFamily {
  WindowDefault,  // the window's own font
  PGothic,        // "ＭＳ Ｐゴシック" (proportional)
  Gothic,         // "ＭＳ ゴシック" (fixed pitch)
};

struct FontStyle {
  FontFamily family;
  double points;
  bool bold;

  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

inline constexpr FontStyle kFieldFont = {FontFamily::PGothic, 11.25, false};
inline constexpr FontStyle kWindowFont = {FontFamily::PGothic, 9.0, false};

// Colours, written as red, green, blue.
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

// The least contrast a text needs against its background, and an outline
// (a border, a line, a focus ring) against what it stands on.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kOutlineContrast = 3.0;

// The contrast ratio of two colours as the web's accessibility guidelines
// measure it: 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Whether the palette is one of the desktop's high-contrast themes: its
// window and text in pure colours (black, white, yellow, …) far apart.
bool IsHighContrastPalette(const QPalette& palette);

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

// A colour of the same hue that reads on the background at `least`: the
// colour itself where it does, else darker on a light background and
// lighter on a dark one, as little as it takes (black or white at most).
QColor ShadeThatReadsOn(const QColor& background, const QColor& colour, double least);

// The 「計算」 button's face, caption and outline. The outline stands out
// from the window around it on any palette, light, dark or high-contrast.
struct ButtonColours {
  QColor face;
  QColor text;
  QColor outline;
};
ButtonColours CalculateButtonColours(SheetLook look, const QPalette& palette, bool focused,
                                     bool enabled);

// The kinds of control, each with its own look and the source of its text.
enum class ControlKind {
  InputField,   // Text1(i): pink edit box; the text the user typed
  ResultField,  // Lbl(i): bordered, right-aligned; the text the calculation wrote
  Caption,      // Label1(i): bordered, centred; its caption from wording/captions
  UnitCaption,  // Label2(i): as a caption
  Note,         // Label3, Label4: no border, centred; a fixed text
  Swatch,       // Label5: the pink legend swatch, bordered, no text
  Line,         // Line1 to Line6: a horizontal separator line
  Button,       // Comd: the Calculate button; a fixed text
};

// One control of the sheet.
struct SheetControl {
  ControlKind kind;
  // The index in its control array (Text1, Lbl, Label1, Label2); the number
  // of a line (Line3) or of a single label (Label3); none for the button.
  int index;
  // A line's place is its left end, its top and its length; its height is
  // one pixel of the window.
  TwipRect place;
  FontStyle font = kFieldFont;
  // None: the desktop's colours in the window, black on white on the page.
  std::optional<FixedColours> colours = std::nullopt;
  // The text of a note or of the button.
  std::string_view fixed_text = {};
  // Whether the printed page (and the workbook) shows it; the page leaves
  // out the button and the legend that asks for input.
  bool on_page = true;
};

// Every control of the window, in the order it is built and drawn.
std::span<const SheetControl> SheetControls();

// A block of the sheet (基本データ, 1室家賃設定, …): the controls whose place
// lies within it form one group for screen readers.
struct SheetBlockPlace {
  std::string_view name;
  TwipRect place;
};
std::span<const SheetBlockPlace> SheetBlockPlaces();

// Its reference as object name: "Text1(5)", "Lbl(26)", "Label1(28)",
// "Label2(3)", "Label3", "Line3", "Comd".
QString ControlName(const SheetControl& control);

// The text of a control that does not come from the plan sheet (captions,
// notes, the button); empty for the fields, the swatch and the lines.
std::string_view FixedText(const SheetControl& control);

bool Bordered(ControlKind kind);
Qt::Alignment TextAlignment(ControlKind kind);

}  // namespace ui
