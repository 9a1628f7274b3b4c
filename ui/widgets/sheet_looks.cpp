#include "ui/widgets/sheet_looks.h"

#include <array>

namespace ui {
namespace {

// The sheet's coloured texts, each with a version of the same hue that reads
// on a light background and one that reads on a dark one.
struct TextHue {
  QColor described;
  QColor on_light;
  QColor on_dark;
};

const std::array<TextHue, 2>& TextHues() {
  static const std::array<TextHue, 2> hues = {{
      {kRepaymentText, QColor(192, 0, 0), QColor(255, 128, 128)},  // red
      {kFeeText, QColor(64, 64, 224), kFeeText},                   // blue
  }};
  return hues;
}

// A grey for a stale result on a dark background.
const QColor kStaleTextOnDark(176, 176, 176);

// A text in the described colour's hue that reads on the background.
QColor TextOn(const QColor& background, const QColor& described, const QColor& fallback) {
  for (const TextHue& hue : TextHues()) {
    if (hue.described == described)
      return ReadableOn(background, {hue.on_light, hue.on_dark}, fallback);
  }
  return fallback;
}

}  // namespace

SheetLook LookFor(bool readable_chosen, const QPalette& palette) {
  if (IsHighContrastPalette(palette)) return SheetLook::HighContrast;
  return readable_chosen ? SheetLook::Readable : SheetLook::Default;
}

QColor FocusRingOn(const QColor& background, const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Highlight);
  if (ContrastRatio(highlight, background) >= kOutlineContrast) return highlight;
  return OutlineOn(background, palette.color(QPalette::Text));
}

DrawnColours DrawnColoursOf(const FixedColours& described, SheetLook look,
                            const QPalette& palette) {
  switch (look) {
    case SheetLook::Default:
      return {described.background, described.text, kStaleText, Qt::black, kFocusRing};
    case SheetLook::Readable: {
      const QColor& background = described.background;
      const QColor text = ContrastRatio(described.text, background) >= kTextContrast
                              ? described.text
                              : TextOn(background, described.text, BlackOrWhiteOn(background));
      return {background,
              text,
              ReadableOn(background, {kStaleText, kStaleTextOnDark}, text),
              OutlineOn(background, Qt::black),
              OutlineOn(background, kFocusRing),
              true};
    }
    case SheetLook::HighContrast: {
      // The pastels give way to the theme's own field colours; red and blue
      // keep their hue where it reads on them.
      const QColor background = palette.color(QPalette::Base);
      const QColor theme_text = OutlineOn(background, palette.color(QPalette::Text));
      const QColor text = TextOn(background, described.text, theme_text);
      return {background,
              text,
              ReadableOn(background, {kStaleText, kStaleTextOnDark}, text),
              theme_text,
              FocusRingOn(background, palette),
              true};
    }
  }
  return {};
}

ButtonColours CalculateButtonColours(SheetLook look, const QPalette& palette, bool focused,
                                     bool enabled) {
  const bool high_contrast = look == SheetLook::HighContrast;
  ButtonColours colours;
  if (focused) {
    // On the fixed light green the desktop's button text (white under a
    // dark palette) would hardly show: the text is then fixed too. A
    // high-contrast theme marks the focus in its own highlight.
    colours.face = high_contrast ? palette.color(QPalette::Highlight) : kFocusedButton;
    colours.text = high_contrast ? palette.color(QPalette::HighlightedText) : kFocusedButtonText;
  } else {
    colours.face = palette.color(QPalette::Button);
    colours.text =
        palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  }
  colours.outline = OutlineOn(palette.color(QPalette::Window), Qt::black);
  return colours;
}

}  // namespace ui
