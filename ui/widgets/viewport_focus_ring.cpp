/*
 * Draws nested rectangles along the edge of a view's viewport while the view has the focus.
 */
#include "ui/viewport_focus_ring.h"

#include <QAbstractScrollArea>
#include <QPainter>

#include "ui/form_layout.h"

namespace ui {
namespace {

constexpr int kFocusRingPixels = 2;

}  // namespace

void PaintViewportFocusRing(QAbstractScrollArea& view) {
  if (!view.hasFocus()) return;
  QWidget& viewport = *view.viewport();
  QPainter painter(&viewport);
  painter.setPen(FocusRingOn(view.palette().color(QPalette::Base), view.palette()));
  const QRect edge = viewport.rect();
  // drawRect() reaches one pixel past the width it is given, hence the -1: in a viewport 100 wide
  // the first rectangle spans 0 to 99, the second 1 to 98.
  for (int inset = 0; inset < kFocusRingPixels; ++inset)
    painter.drawRect(edge.adjusted(inset, inset, -1 - inset, -1 - inset));
}

}  // namespace ui
