#include "ui/widgets/chart_colours.h"

#include <QPalette>

namespace ui {
namespace {

// Okabe and Ito's blue, orange, bluish green, reddish purple, sky blue and
// vermillion, the comparison's order.
constexpr std::array<QRgb, plan::kMostComparedPlans> kOnDark{
    0x0072B2, 0xE69F00, 0x009E73, 0xCC79A7, 0x56B4E9, 0xD55E00,
};
// The same hues darkened to 3.3:1 on white or more (a margin for a
// theme's off-white base), each as far as keeps any two apart for every
// kind of colour blindness: the orange becomes an ochre, the sky blue a
// steel blue.
constexpr std::array<QRgb, plan::kMostComparedPlans> kOnLight{
    0x0072B2, 0x815900, 0x006F50, 0x9F5E82, 0x4794BF, 0xD55E00,
};
constexpr QRgb kLightGrid = 0xD7D7D7;
constexpr QRgb kDarkGrid = 0x606060;

// The series' places among the six hues.
enum Hue : std::size_t { kBlue = 0, kGreen = 2, kPurple = 3, kVermillion = 5 };

ChartColours ColoursOn(const QColor& plot, const QColor& text, bool light) {
  const auto& hues = light ? kOnLight : kOnDark;
  ChartColours colours;
  colours.plot = plot;
  colours.text = text;
  colours.grid = QColor(light ? kLightGrid : kDarkGrid);
  for (std::size_t i = 0; i < hues.size(); ++i) {
    const QColor hue(hues[i]);
    // A base the hues were not chosen for (a pale yellow, a dark blue):
    // the text stands in, and the dashes still tell the lines apart.
    colours.plans[i] = ContrastRatio(hue, plot) >= kOutlineContrast ? hue : text;
  }
  colours.positive_bars = colours.tax_with = colours.plans[kBlue];
  colours.negative_bars = colours.tax_without = colours.plans[kVermillion];
  colours.cumulative = colours.plans[kGreen];
  colours.balance = colours.plans[kPurple];
  colours.mark = text;
  return colours;
}

}  // namespace

ChartColours ChartColoursFor(SheetLook look, const QPalette& palette) {
  if (look != SheetLook::HighContrast) return PaperChartColours();
  const DrawnColours theme = DrawnColoursOf({Qt::white, Qt::black}, look, palette);
  const bool light =
      ContrastRatio(theme.background, Qt::black) >= ContrastRatio(theme.background, Qt::white);
  return ColoursOn(theme.background, theme.text, light);
}

const ChartColours& PaperChartColours() {
  static const ChartColours colours = ColoursOn(Qt::white, Qt::black, true);
  return colours;
}

}  // namespace ui
