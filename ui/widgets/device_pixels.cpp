/*
 * Scales a painter so that one unit is one device pixel, and works out the widget's edges rounded
 * to the window's pixels; the constructor saves the painter's state and the destructor restores
 * it.
 */
#include "ui/widgets/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace ui {

DevicePixels::DevicePixels(QPainter& painter, const QWidget& widget) : painter_(painter) {
  const qreal ratio = widget.devicePixelRatioF();
  // Where the widget's corners fall on the window's device pixels, which may
  // be between two of them.
  const QPointF origin = QPointF(widget.mapTo(widget.window(), QPoint(0, 0))) * ratio;
  const QPointF end = origin + QPointF(widget.width(), widget.height()) * ratio;
  // Rounded in window pixels, then taken back to the widget's origin, where the painter starts: at
  // ratio 1.5, x 1 and width 3 run from 1.5 to 6, giving 0.5 to 4.5.
  outline_ = QRectF(QPointF(std::round(origin.x()), std::round(origin.y())) - origin,
                    QPointF(std::round(end.x()), std::round(end.y())) - origin);
  line_width_ = std::max<qreal>(1.0, std::floor(ratio));
  painter_.save();
  painter_.scale(1.0 / ratio, 1.0 / ratio);
}

DevicePixels::~DevicePixels() { painter_.restore(); }

void DevicePixels::DrawEdges(const QRectF& rect, const QColor& top_left,
                             const QColor& bottom_right) const {
  const qreal w = line_width_;
  // The second colour is painted last and so takes the corners both share.
  painter_.fillRect(QRectF(rect.left(), rect.top(), rect.width(), w), top_left);
  painter_.fillRect(QRectF(rect.left(), rect.top(), w, rect.height()), top_left);
  painter_.fillRect(QRectF(rect.left(), rect.bottom() - w, rect.width(), w), bottom_right);
  painter_.fillRect(QRectF(rect.right() - w, rect.top(), w, rect.height()), bottom_right);
}

}  // namespace ui
