#pragma once

#include <QColor>
#include <span>

#include "twips.h"

namespace ui {

// Where every control of the main window stands, and how it looks.

inline constexpr TwipRect kLaidOutArea = {0, 0, 15240, 11010};
inline constexpr int kFieldHeight = 375;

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

// A control of an array (Text1, Lbl, Label1, Label2) with its index.
struct IndexedPlace {
  int index;
  TwipRect place;
};

// A caption label; its text comes from the plan's captions by its index.
struct CaptionPlace {
  int index;
  TwipRect place;
  FontStyle font;
};

struct LinePlace {
  int left;
  int right;
  int top;
};

std::span<const IndexedPlace> InputFieldPlaces();   // Text1
std::span<const IndexedPlace> ResultFieldPlaces();  // Lbl(1) to Lbl(61)
std::span<const CaptionPlace> CaptionPlaces();      // Label1
std::span<const CaptionPlace> UnitCaptionPlaces();  // Label2
std::span<const LinePlace> LinePlaces();            // Line1 to Line6

// Label3, the note beside the legend swatch; Label4, the halving note of the
// building tax; Label5, the pink swatch.
inline constexpr CaptionPlace kLegendNotePlace = {
    3, {1920, 240, 2895, 255}, {FontFamily::WindowDefault, 9.0, false}};
inline constexpr CaptionPlace kHalvingNotePlace = {
    4, {2325, 4935, 1770, 300}, {FontFamily::Gothic, 11.25, false}};
inline constexpr TwipRect kLegendSwatch = {300, 180, 1620, 330};

inline constexpr TwipRect kButtonPlace = {11835, 10335, 3090, 495};

// Colours, written as red, green, blue.
inline const QColor kInputBackground(255, 192, 255);       // pink
inline const QColor kTotalBackground(128, 255, 128);       // green
inline const QColor kCumulativeBackground(255, 255, 128);  // yellow
inline const QColor kRepaymentText(255, 0, 0);             // red
inline const QColor kFeeText(128, 128, 255);               // light blue
inline const QColor kFocusedButton(192, 255, 192);         // light green
inline const QColor kFocusedButtonText(0, 0, 0);           // black on the light green
// The text of a result left from an earlier calculation: greyed, and still
// dark enough to read on white, green and yellow (contrast above 4.5:1).
inline const QColor kStaleText(0x5f, 0x5f, 0x5f);

QColor ResultBackground(int index);
QColor ResultTextColour(int index);

}  // namespace ui
