#include "ui/widgets/calculate_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/widgets/device_pixels.h"
#include "ui/widgets/sheet_looks.h"

namespace ui {

CalculateButton::CalculateButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
}

void CalculateButton::SetLook(SheetLook look) {
  look_ = look;
  update();
}

ButtonColours CalculateButton::Colours() const {
  return CalculateButtonColours(look_, palette(), hasFocus(), isEnabled());
}

// The new colour is painted at once, before the handler returns; pending
// events are not processed here, so a fast click whose press gave the focus
// still arrives whole.
void CalculateButton::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  repaint();
}

void CalculateButton::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  repaint();
}

void CalculateButton::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    animateClick();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// A raised face with a light edge at the top and left and a dark one at the
// bottom and right, sunken while pressed, with a dotted focus frame. The
// edges are laid on whole device pixels, so they are even at any scale.
void CalculateButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const ButtonColours colours = Colours();
  {
    const DevicePixels pixels(painter, *this);
    const QRectF outer = pixels.Outline();
    const qreal w = pixels.LineWidth();
    painter.fillRect(outer, colours.face);
    pixels.DrawFrame(colours.outline);
    const QRectF inner = outer.adjusted(w, w, -w, -w);
    const QColor light = colours.face.lighter(150);
    const QColor dark = colours.face.darker(200);
    const QColor& top_left = isDown() ? dark : light;
    const QColor& bottom_right = isDown() ? light : dark;
    pixels.DrawEdges(inner, top_left, bottom_right);
  }
  QRect label = rect().adjusted(4, 4, -4, -4);
  if (isDown()) label.translate(1, 1);
  painter.setPen(colours.text);
  painter.drawText(label, Qt::AlignCenter, text());
  if (hasFocus()) {
    painter.setPen(QPen(colours.text, 1, Qt::DotLine));
    painter.drawRect(label.adjusted(0, 0, -1, -1));
  }
}

}  // namespace ui
