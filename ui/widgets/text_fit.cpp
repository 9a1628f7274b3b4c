#include "ui/widgets/text_fit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <iterator>

namespace ui {
namespace {

// More characters than any box can show at its width: only these are laid
// out, so a pasted megabyte stays responsive.
constexpr qsizetype kMostVisibleCharacters = 400;
// Beyond this many characters no spacing or size makes a text fit.
constexpr qsizetype kMostFittedCharacters = 80;
// Closing up the letters, then shrinking the font, down to a size that can
// still be read.
constexpr int kLetterSpacings[] = {95, 90};
constexpr qreal kFontStep = 0.5;
constexpr qreal kSmallestPoints = 8.0;

// A text on one line in a font, shaped once: measured, then drawn.
std::unique_ptr<QTextLayout> OneLine(const QString& text, const QFont& font) {
  auto layout = std::make_unique<QTextLayout>(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

qreal WidthOf(const QTextLayout& layout) { return layout.lineAt(0).naturalTextWidth(); }

// The part of a long text that can ever show: the end of a right-aligned
// one, the start of any other. The cut never splits a surrogate pair.
QString VisiblePart(const QString& all, bool right_aligned) {
  if (all.size() <= kMostVisibleCharacters) return all;
  if (right_aligned) {
    qsizetype from = all.size() - kMostVisibleCharacters;
    if (all.at(from).isLowSurrogate()) ++from;
    return all.mid(from);
  }
  qsizetype length = kMostVisibleCharacters;
  if (all.at(length - 1).isHighSurrogate()) --length;
  return all.left(length);
}

qreal PointsOf(const QFont& font, FontUnit unit) {
  return unit.pixels_per_point > 0 ? font.pixelSize() / unit.pixels_per_point : font.pointSizeF();
}

void SetPoints(QFont& font, qreal points, FontUnit unit) {
  if (unit.pixels_per_point > 0) {
    font.setPixelSize(qRound(points * unit.pixels_per_point));
  } else {
    font.setPointSizeF(points);
  }
}

// What stands for the part of a text that is not shown.
constexpr QChar kMark(0x2026);  // 「…」

bool IsSign(QChar c) { return c == '-' || c == '+'; }

}  // namespace

FittedText FitText(const QString& text, const QFont& font, qreal width, Qt::Alignment alignment,
                   FontUnit unit) {
  const bool right_aligned = (alignment & Qt::AlignRight) != 0;
  const QString visible = VisiblePart(text, right_aligned);
  QFont fitted = font;
  if (visible.isEmpty()) return {fitted, visible, false, nullptr};
  // A text longer than can ever show is cut at once, with its mark.
  const bool all_visible = visible.size() == text.size();
  if (all_visible) {
    auto line = OneLine(visible, fitted);
    if (WidthOf(*line) <= width) return {fitted, visible, false, std::move(line)};
  }
  if (all_visible && text.size() <= kMostFittedCharacters) {
    for (const int spacing : kLetterSpacings) {
      fitted.setLetterSpacing(QFont::PercentageSpacing, spacing);
      auto line = OneLine(visible, fitted);
      if (WidthOf(*line) <= width) return {fitted, visible, false, std::move(line)};
    }
    for (qreal points = PointsOf(font, unit) - kFontStep; points >= kSmallestPoints;
         points -= kFontStep) {
      SetPoints(fitted, points, unit);
      auto line = OneLine(visible, fitted);
      if (WidthOf(*line) <= width) return {fitted, visible, false, std::move(line)};
    }
  }
  fitted = font;
  fitted.setLetterSpacing(QFont::PercentageSpacing,
                          kLetterSpacings[std::size(kLetterSpacings) - 1]);
  const QFontMetricsF metrics(fitted);
  const QString mark(kMark);
  QString shown;
  if (right_aligned) {
    // The end after 「…」, behind the sign the whole text starts with.
    const QString sign = IsSign(text.front()) ? QString(text.front()) : QString();
    QString end = visible;
    if (!sign.isEmpty() && all_visible) end.remove(0, 1);
    const qreal room = width - metrics.horizontalAdvance(sign);
    QString rest = metrics.elidedText(end, Qt::ElideLeft, room);
    if (!rest.startsWith(mark)) {
      // The end fits whole, but the text was cut before it: the mark still.
      rest = metrics.elidedText(end, Qt::ElideLeft, room - metrics.horizontalAdvance(mark));
      if (!rest.startsWith(mark)) rest.prepend(mark);
    }
    shown = sign + rest;
  } else {
    shown = metrics.elidedText(visible, Qt::ElideRight, width);
    if (!shown.endsWith(mark)) {
      shown = metrics.elidedText(visible, Qt::ElideRight, width - metrics.horizontalAdvance(mark));
      if (!shown.endsWith(mark)) shown += mark;
    }
  }
  auto shown_line = OneLine(shown, fitted);
  return {fitted, shown, true, std::move(shown_line)};
}

void DrawFitted(QPainter& painter, const QRectF& area, const FittedText& fitted,
                Qt::Alignment alignment) {
  if (!fitted.line) return;
  const QTextLine line = fitted.line->lineAt(0);
  const qreal spare = area.width() - line.naturalTextWidth();
  qreal x = area.left();
  if (alignment & Qt::AlignRight) x += spare;
  if (alignment & Qt::AlignHCenter) x += spare / 2;
  const qreal y = area.top() + (area.height() - line.height()) / 2;
  fitted.line->draw(&painter, QPointF(x, y));
}

}  // namespace ui
