/*
 * Draws a focus ring as nested one-pixel outlines just inside a rectangle; for a scrolled view, it
 * does so on the viewport while the view has the focus.
 */
#include "ui/widgets/viewport_focus_ring.h"

#include <QAbstractScrollArea>
#include <QPainter>

#include "ui/widgets/sheet_looks.h"

namespace ui {
namespace {

constexpr int kFocusRingPixels = 2;

}  // namespace

void PaintFocusRing(QPainter& painter, const QRect& edge, const QColor& colour) {
  painter.save();
  painter.setPen(colour);
  painter.setBrush(Qt::NoBrush);
  // An outline drawn this way ends one pixel beyond the rectangle's width and height, hence the
  // extra -1: an edge 100 wide gets outlines 99 and 97 wide, on columns 0 and 99, then 1 and 98.
  for (int inset = 0; inset < kFocusRingPixels; ++inset)
    painter.drawRect(edge.adjusted(inset, inset, -1 - inset, -1 - inset));
  painter.restore();
}

void PaintViewportFocusRing(QAbstractScrollArea& view) {
  if (!view.hasFocus()) return;
  QWidget& viewport = *view.viewport();
  QPainter painter(&viewport);
  PaintFocusRing(painter, viewport.rect(),
                 FocusRingOn(view.palette().color(QPalette::Base), view.palette()));
}

}  // namespace ui
