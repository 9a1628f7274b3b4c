#pragma once

#include <QPainter>
#include <QRectF>
#include <QWidget>

namespace ui {

// Painting on whole device pixels. At a scale factor such as 1.5 a widget's
// edges fall between device pixels, and a one-pixel pen or a fill at its
// logical coordinates is blurred, uneven from side to side, or spills past
// the border. DevicePixels switches a painter to the device pixels of the
// widget's window and gives its outline snapped to them, so that borders of
// a whole number of pixels and fills inside them come out crisp.
class DevicePixels {
 public:
  // Leaves the painter scaled to device pixels until the object goes.
  DevicePixels(QPainter& painter, const QWidget& widget);
  ~DevicePixels();
  DevicePixels(const DevicePixels&) = delete;
  DevicePixels& operator=(const DevicePixels&) = delete;

  // The widget's outline, its edges on device pixel boundaries.
  QRectF Outline() const { return outline_; }
  // The width of a one-pixel line: one device pixel for each whole step of
  // the scale factor (1 at 1 to 1.75, 2 at 2).
  qreal LineWidth() const { return line_width_; }

  // Edges of LineWidth() just inside rect: the top and left in one colour,
  // then the bottom and right in another (a bevel), each the full length.
  void DrawEdges(const QRectF& rect, const QColor& top_left, const QColor& bottom_right) const;
  // A frame of one colour just inside the outline.
  void DrawFrame(const QColor& colour) const { DrawEdges(outline_, colour, colour); }

 private:
  QPainter& painter_;
  QRectF outline_;
  qreal line_width_;
};

}  // namespace ui
