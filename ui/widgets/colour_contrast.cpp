#include "ui/widgets/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Black, white and the pure colours of high-contrast themes, give or take
// a little.
bool Pure(const QColor& colour) {
  const auto pure = [](int channel) { return channel <= 8 || channel >= 247; };
  return pure(colour.red()) && pure(colour.green()) && pure(colour.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto channel = [](double c) {
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop theme has its text far from its window too, but in soft
// greys; a high-contrast theme takes pure colours.
bool IsHighContrastPalette(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  const QColor text = palette.color(QPalette::WindowText);
  return Pure(window) && Pure(text) && ContrastRatio(window, text) >= 7.0;
}

QColor BlackOrWhiteOn(const QColor& background) {
  return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
             ? QColor(Qt::black)
             : QColor(Qt::white);
}

QColor OutlineOn(const QColor& background, const QColor& preferred) {
  return ContrastRatio(preferred, background) >= kOutlineContrast ? preferred
                                                                  : BlackOrWhiteOn(background);
}

QColor ReadableOn(const QColor& background, std::initializer_list<QColor> candidates,
                  const QColor& fallback) {
  for (const QColor& candidate : candidates) {
    if (ContrastRatio(candidate, background) >= kTextContrast) return candidate;
  }
  return fallback;
}

QColor ShadeThatReadsOn(const QColor& background, const QColor& colour, double least) {
  if (ContrastRatio(colour, background) >= least) return colour;
  const bool darker = BlackOrWhiteOn(background) == QColor(Qt::black);
  // Lightness in steps of one level of a channel, hue and saturation kept.
  constexpr int kLevels = 255;
  const int from = colour.toHsl().lightness();
  for (int step = 1; step <= kLevels; ++step) {
    const int lightness = darker ? from - step : from + step;
    if (lightness < 0 || lightness > kLevels) break;
    QColor shade = colour.toHsl();
    shade.setHsl(shade.hslHue(), shade.hslSaturation(), lightness);
    if (ContrastRatio(shade, background) >= least) return shade.toRgb();
  }
  return BlackOrWhiteOn(background);
}

}  // namespace ui
