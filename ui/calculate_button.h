#pragma once

#include <QPushButton>

namespace ui {

// The Calculate button: light green while it has the keyboard focus, the
// desktop's button face otherwise. It paints its own face, so the colour
// shows whatever the desktop style. Return, Enter and Space press it.
class CalculateButton : public QPushButton {
  Q_OBJECT

 public:
  CalculateButton(const QString& caption, QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The colour its face is painted in now.
  QColor FaceColour() const;
  // The colour of its caption and focus frame on that face.
  QColor TextColour() const;
};

}  // namespace ui
