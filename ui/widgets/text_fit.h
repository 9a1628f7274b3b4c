#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace ui {

// How a text is shown in a box one line high: whole when it fits; else with
// the letters closed up, then in a smaller font down to the readable
// minimum; and when even that is too wide, only its end after 「…」 (the
// start, for a box that is not right-aligned). A number's sign is never
// lost: a cut 「-99999999999999999999」 shows 「-…99999999」. The window's
// fields and the printed page both show their texts this way.
struct FittedText {
  QFont font;
  QString shown;
  bool cut = false;
  std::unique_ptr<QTextLayout> line;  // shaped once, for measuring and drawing; none when empty
};

// The sizes of a font are points in the window and twips on the page: a
// font in pixels (the page's) shrinks by this many pixels to the point.
struct FontUnit {
  qreal pixels_per_point = 0;  // 0: the font is sized in points
};

FittedText FitText(const QString& text, const QFont& font, qreal width, Qt::Alignment alignment,
                   FontUnit unit = {});

// Draws a fitted text in area as the alignment asks (right, left or
// centred), centred vertically, in the painter's pen.
void DrawFitted(QPainter& painter, const QRectF& area, const FittedText& fitted,
                Qt::Alignment alignment);

}  // namespace ui
