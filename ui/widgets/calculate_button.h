#pragma once

#include <QPushButton>

#include "ui/widgets/sheet_looks.h"

namespace ui {

// The Calculate button: light green while it has the keyboard focus (the
// theme's highlight under a high-contrast palette), the desktop's button
// face otherwise. It paints its own face, so the colour
// shows whatever the desktop style. Return, Enter and Space press it.
class CalculateButton : public QPushButton {
  Q_OBJECT

 public:
  CalculateButton(const QString& caption, QWidget* parent);

  // The look of the sheet it is drawn in.
  void SetLook(SheetLook look);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Its face, caption (and focus frame) and outline as it is now.
  ButtonColours Colours() const;

  SheetLook look_ = SheetLook::Default;
};

}  // namespace ui
