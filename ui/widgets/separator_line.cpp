/*
 * Paints a thin rule as one filled strip in place of QFrame's own drawing.
 */
#include "ui/widgets/separator_line.h"

#include <QPainter>

#include "ui/widgets/device_pixels.h"

namespace ui {

SeparatorLine::SeparatorLine(QWidget* parent) : QFrame(parent) {
  // The shape still governs the size hint and size policy, though paintEvent replaces its look.
  setFrameStyle(QFrame::HLine | QFrame::Plain);
  setLineWidth(1);
}

void SeparatorLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const DevicePixels pixels(painter, *this);
  QRectF line = pixels.Outline();
  line.setHeight(pixels.LineWidth());
  painter.fillRect(line, palette().color(QPalette::WindowText));
}

}  // namespace ui
