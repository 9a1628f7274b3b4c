#include "calculate_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "form_layout.h"

namespace ui {

CalculateButton::CalculateButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
}

QColor CalculateButton::FaceColour() const {
  return hasFocus() ? kFocusedButton : QApplication::palette().color(QPalette::Button);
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
// bottom and right, sunken while pressed, with a dotted focus frame.
void CalculateButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const QColor face = FaceColour();
  painter.fillRect(rect(), face);

  const QColor light = face.lighter(150);
  const QColor dark = face.darker(200);
  const QColor& top_left = isDown() ? dark : light;
  const QColor& bottom_right = isDown() ? light : dark;
  painter.setPen(Qt::black);
  painter.drawRect(outer);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  painter.setPen(top_left);
  painter.drawLine(inner.topLeft(), inner.topRight());
  painter.drawLine(inner.topLeft(), inner.bottomLeft());
  painter.setPen(bottom_right);
  painter.drawLine(inner.bottomLeft(), inner.bottomRight());
  painter.drawLine(inner.topRight(), inner.bottomRight());

  QRect label = inner.adjusted(2, 2, -2, -2);
  if (isDown()) label.translate(1, 1);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(label, Qt::AlignCenter, text());
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(label.adjusted(1, 1, -1, -1));
  }
}

}  // namespace ui
