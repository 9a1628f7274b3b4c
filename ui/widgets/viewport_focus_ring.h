#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFocusEvent>
#include <QPaintEvent>

class QPainter;

namespace ui {

// A focus ring two pixels wide inside the edge: of a view, a cell, a
// button.
void PaintFocusRing(QPainter& painter, const QRect& edge, const QColor& colour);

// Draws the ring that shows a scrolled view (a text, a table) has the
// keyboard: two pixels inside its viewport's edge, in a colour that stands
// out from the view's background, as an edit box shows its focus. Called
// at the end of the view's paintEvent, which draws on its viewport; does
// nothing while the view has no focus.
void PaintViewportFocusRing(QAbstractScrollArea& view);

// A scrolled view of kind View with that ring while it has the focus.
template <typename View>
class WithViewportFocusRing : public View {
 public:
  using View::View;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    View::focusInEvent(event);
    this->viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    View::focusOutEvent(event);
    this->viewport()->update();
  }
  void paintEvent(QPaintEvent* event) override {
    View::paintEvent(event);
    PaintViewportFocusRing(*this);
  }
};

}  // namespace ui
