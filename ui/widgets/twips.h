#pragma once

#include <QRect>

namespace ui {

// Window positions are given in twips, 1440 to the inch. At 96 dots per inch
// that is 15 twips to a device-independent pixel; Qt's high-DPI scaling maps
// those pixels to the screen, so the layout stays whole on any screen.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

inline QRect ToPixels(const TwipRect& r) {
  return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
          TwipsToPixels(r.height)};
}

}  // namespace ui
