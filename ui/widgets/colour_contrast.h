#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

namespace ui {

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

// Black or white, whichever stands out more on the background.
QColor BlackOrWhiteOn(const QColor& background);

// An outline in the preferred colour where it shows on the background.
QColor OutlineOn(const QColor& background, const QColor& preferred);

// The first colour that reads as text on the background, or the fallback.
QColor ReadableOn(const QColor& background, std::initializer_list<QColor> candidates,
                  const QColor& fallback);

// A colour of the same hue that reads on the background at `least`: the
// colour itself where it does, else darker on a light background and
// lighter on a dark one, as little as it takes (black or white at most).
QColor ShadeThatReadsOn(const QColor& background, const QColor& colour, double least);

}  // namespace ui
