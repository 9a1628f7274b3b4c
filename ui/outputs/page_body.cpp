/*
 * Builds the contents of a printed page as boxes and lines in twips, and paints them. AddHeading
 * and AddReason append a line at top and move top down for what follows; FigureBox and TableBox
 * only return a box, which the caller appends. PaintBody then draws the boxes, the lines and last
 * the page's drawing, if it has one. Cut and PaintBox both fit text through FitBox, so a figure is
 * judged by the same rules it is drawn by.
 */
#include "ui/outputs/page_body.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/text_fit.h"

namespace ui {
namespace {

constexpr int kTextInsetTwips = 45;
// The numbered mark of a cut figure, and the gap between it and the figure.
constexpr FontStyle kMarkFont = {FontFamily::PGothic, 8, false};
constexpr int kMarkGapTwips = 30;

QRectF Rect(const TwipRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

QRectF TextArea(const SheetControl& control) {
  return Rect(control.place).adjusted(kTextInsetTwips, 0, -kTextInsetTwips, 0);
}

FittedText FitBox(const PageBox& box, qreal width) {
  return FitText(box.text, PageFont(box.control.font), width, TextAlignment(box.control.kind),
                 FontUnit{kTwipsPerPoint});
}

// A box with its text, as the window draws a field or caption, the text
// fitted as the window fits it; a cut one carries its note's mark at its
// top left, superscript-like, the text fitted beside it.
void PaintBox(QPainter& painter, const PageBox& box, const QString& mark) {
  const SheetControl& control = box.control;
  const QRectF rect = Rect(control.place);
  if (control.kind == ControlKind::Line) {
    painter.setPen(QPen(Qt::black, kPenTwips));
    painter.drawLine(rect.topLeft(), rect.topRight());
    return;
  }
  if (control.colours) painter.fillRect(rect, control.colours->background);
  if (Bordered(control.kind) || control.kind == ControlKind::InputField) {
    painter.setPen(QPen(Qt::black, kPenTwips));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
  // Comes after the fill and the border, so an empty field still shows as a box.
  if (box.text.isEmpty()) return;
  QRectF area = TextArea(control);
  // Stale is tested first, so a greyed page shows its negative figures grey too, not red.
  const QColor pen = box.stale         ? kStaleText
                     : control.colours ? control.colours->text
                                       : QColor(Qt::black);
  painter.setPen(pen);
  if (!mark.isEmpty()) {
    const QFont mark_font = PageFont(kMarkFont);
    const qreal mark_width = QFontMetricsF(mark_font).horizontalAdvance(mark);
    painter.setFont(mark_font);
    painter.drawText(QRectF(area.left(), rect.top() + kPenTwips, mark_width, rect.height()),
                     Qt::AlignLeft | Qt::AlignTop, mark);
    // Cut judged the text at full width; the mark and its gap now take their share from the left,
    // so the text is fitted again to what remains.
    area.setLeft(area.left() + mark_width + kMarkGapTwips);
  }
  const Qt::Alignment alignment = TextAlignment(control.kind);
  DrawFitted(painter, area, FitBox(box, area.width()), alignment);
}

}  // namespace

QFont PageFont(const FontStyle& style) {
  QFont font = JapaneseFont(style);
  // The painter's unit is the twip, so the size is set in pixels: 9 points at 20 twips each give
  // 180. A point size would be scaled by the device's resolution.
  font.setPixelSize(static_cast<int>(style.points * kTwipsPerPoint));
  return font;
}

PageBox FigureBox(ControlKind kind, int left, int top, int width, const QString& text, bool stale,
                  const QColor& text_colour, std::string caption) {
  SheetControl control{kind, 0, {left, top, width, kFieldHeight}};
  if (kind == ControlKind::ResultField) control.colours = FixedColours{Qt::white, text_colour};
  return {control, text, stale, std::move(caption)};
}

bool FitsBox(const PageBox& box) { return !FitBox(box, TextArea(box.control).width()).cut; }

// A box without a caption does not count as cut, even if its text does not fit.
bool Cut(const PageBox& box) {
  return !box.caption.empty() && !box.text.isEmpty() && !FitsBox(box);
}

void AddHeading(PageBody& body, int& top, const QString& text) {
  body.lines.push_back({QRectF(0, top, body.width, kFieldHeight), text, kHeaderFont});
  top += kFiguresRowPitch;
}

PageBody ChartPageBody(const QString& heading, const PageRoom& room,
                       std::function<void(QPainter&, const QRectF&)> paint) {
  PageBody chart;
  // AddHeading lays its line across body.width, so the width has to be set first.
  chart.width = room.width;
  int top = 0;
  AddHeading(chart, top, heading);
  const QRectF place(0, top, room.width, room.height - top);
  // Runs later, when PaintBody calls it, so it holds its own paint and place; whatever paint
  // refers to has to live as long as the page.
  chart.drawing = [paint = std::move(paint), place](QPainter& painter) { paint(painter, place); };
  return chart;
}

void AddReason(PageBody& body, int& top, const QString& reason) {
  constexpr int kReasonHeight = 3 * kFieldHeight;
  body.lines.push_back({QRectF(0, top, body.width, kReasonHeight), reason, kFieldFont, true});
  top += kReasonHeight;
}

int BodyBottom(const PageBody& body, const PageRoom& room) {
  if (body.drawing) return room.height;
  qreal bottom = 0;
  for (const PageBox& box : body.boxes)
    bottom = std::max(bottom, static_cast<qreal>(box.control.place.top + box.control.place.height));
  for (const PageLine& line : body.lines) bottom = std::max(bottom, line.place.bottom());
  // Rounded up, so a bottom at 300.2 counts as 301. A body with no boxes or lines gives 0.
  return static_cast<int>(std::ceil(bottom));
}

PageBox TableBox(ControlKind kind, const QRect& place, const FontStyle& font, const QString& text,
                 bool stale, std::string caption) {
  SheetControl control{kind, 0, {place.left(), place.top(), place.width(), place.height()}, font};
  if (kind == ControlKind::ResultField) {
    // The sign is read from the shown text, not from a value: -12.3 turns red, a text that does
    // not start with a hyphen stays black.
    control.colours =
        FixedColours{Qt::white, text.startsWith('-') ? kNegativeFigureText : QColor(Qt::black)};
  }
  return {control, text, stale, std::move(caption)};
}

void PaintBody(QPainter& painter, const PageBody& body, const std::vector<QString>& marks) {
  // marks runs parallel to body.boxes; if it is shorter, the remaining boxes are painted without a
  // mark.
  for (std::size_t i = 0; i < body.boxes.size(); ++i) {
    PaintBox(painter, body.boxes[i], i < marks.size() ? marks[i] : QString());
  }
  // PaintBox leaves the pen at the colour it last used, which may be grey or red.
  painter.setPen(Qt::black);
  for (const PageLine& line : body.lines) {
    const QFont font = PageFont(line.font);
    if (line.wrapped) {
      painter.setFont(font);
      painter.drawText(line.place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text);
      continue;
    }
    const FittedText fitted =
        FitText(line.text, font, line.place.width(), Qt::AlignLeft, FontUnit{kTwipsPerPoint});
    DrawFitted(painter, line.place, fitted, Qt::AlignLeft);
  }
  // save and restore keep the pen, font or transform a drawing sets from reaching what the caller
  // paints next.
  if (body.drawing) {
    painter.save();
    body.drawing(painter);
    painter.restore();
  }
}

}  // namespace ui
