#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string_view>

#include "ui/widgets/sheet_looks.h"
#include "ui/widgets/twips.h"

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
