#include "box_label.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <memory>

#include "device_pixels.h"
#include "form_layout.h"
#include "plain_text.h"

namespace ui {
namespace {

// More characters than any field can show at its width.
constexpr qsizetype kMostVisibleCharacters = 400;
// Beyond this many characters no spacing or size makes a text fit.
constexpr qsizetype kMostFittedCharacters = 80;
// Closing up the letters, then shrinking the font, down to a size that can
// still be read.
constexpr int kLetterSpacings[] = {95, 90};
constexpr qreal kFontStep = 0.5;
constexpr qreal kSmallestPoints = 8.0;
// A tooltip shows a long text in lines of this many characters.
constexpr qsizetype kTooltipLineCharacters = 60;
constexpr qsizetype kMostTooltipCharacters = 2000;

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

// Numbers have no spaces to wrap at: the tooltip breaks them itself.
QString TooltipText(const QString& text) {
  QString lines;
  const qsizetype shown = std::min(text.size(), kMostTooltipCharacters);
  qsizetype from = 0;
  while (from < shown) {
    qsizetype to = std::min(from + kTooltipLineCharacters, shown);
    if (to < text.size() && text.at(to).isLowSurrogate()) ++to;  // never split a pair
    if (from > 0) lines += '\n';
    lines += text.mid(from, to - from);
    from = to;
  }
  if (from < text.size()) lines += "…";
  return lines;
}

}  // namespace

BoxLabel::BoxLabel(bool bordered, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent), bordered_(bordered) {
  setTextFormat(Qt::PlainText);
  setAlignment(alignment | Qt::AlignVCenter);
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  if (bordered_) setContentsMargins(3, 1, 3, 1);
}

void BoxLabel::SetColours(const QColor& background, const QColor& text) {
  background_ = background;
  text_colour_ = text;
  // Kept in the palette too, for whoever asks the widget its colours.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, background);
  colours.setColor(QPalette::WindowText, text);
  setPalette(colours);
  update();
}

void BoxLabel::SetStale(bool stale) {
  if (stale_ == stale) return;
  stale_ = stale;
  update();
}

QString BoxLabel::VisibleText() const {
  const QString& all = text();
  if (all.size() <= kMostVisibleCharacters) return all;
  // A right-aligned field shows the end of its text, any other the start;
  // the cut never splits a surrogate pair.
  if (alignment() & Qt::AlignRight) {
    qsizetype from = all.size() - kMostVisibleCharacters;
    if (all.at(from).isLowSurrogate()) ++from;
    return all.mid(from);
  }
  qsizetype length = kMostVisibleCharacters;
  if (all.at(length - 1).isHighSurrogate()) --length;
  return all.left(length);
}

struct BoxLabel::LaidOutFit {
  Fit fit;
  std::unique_ptr<QTextLayout> line;  // none for an empty text
};

BoxLabel::LaidOutFit BoxLabel::FitAndLayOut() const {
  const QString visible = VisibleText();
  QFont fitted = font();
  if (visible.isEmpty()) return {{fitted, visible, false}, nullptr};
  const qreal width = contentsRect().width();
  auto line = OneLine(visible, fitted);
  if (WidthOf(*line) <= width) return {{fitted, visible, false}, std::move(line)};
  if (text().size() <= kMostFittedCharacters) {
    for (const int spacing : kLetterSpacings) {
      fitted.setLetterSpacing(QFont::PercentageSpacing, spacing);
      line = OneLine(visible, fitted);
      if (WidthOf(*line) <= width) return {{fitted, visible, false}, std::move(line)};
    }
    for (qreal points = font().pointSizeF() - kFontStep; points >= kSmallestPoints;
         points -= kFontStep) {
      fitted.setPointSizeF(points);
      line = OneLine(visible, fitted);
      if (WidthOf(*line) <= width) return {{fitted, visible, false}, std::move(line)};
    }
  }
  fitted = font();
  fitted.setLetterSpacing(QFont::PercentageSpacing,
                          kLetterSpacings[std::size(kLetterSpacings) - 1]);
  const Qt::TextElideMode side = (alignment() & Qt::AlignRight) ? Qt::ElideLeft : Qt::ElideRight;
  const QString shown = QFontMetricsF(fitted).elidedText(visible, side, width);
  return {{fitted, shown, true}, OneLine(shown, fitted)};
}

BoxLabel::Fit BoxLabel::FitText() const { return FitAndLayOut().fit; }

bool BoxLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Only a field that cannot show its whole text explains itself.
    if (FitText().cut) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                         ShownLiterally(TooltipText(text())), this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QLabel::event(event);
}

void BoxLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  {
    const DevicePixels pixels(painter, *this);
    const QRectF outline = pixels.Outline();
    const qreal border = bordered_ ? pixels.LineWidth() : 0;
    if (background_) {
      painter.fillRect(outline.adjusted(border, border, -border, -border), *background_);
    }
    // Fields of fixed colours keep a black border; captions drawn on the
    // desktop's own background take its text colour for theirs.
    if (bordered_) {
      pixels.DrawFrame(background_ ? QColor(Qt::black) : palette().color(QPalette::WindowText));
    }
  }
  const LaidOutFit fitted = FitAndLayOut();
  if (!fitted.line) return;
  QColor colour = text_colour_.value_or(palette().color(QPalette::WindowText));
  if (stale_) colour = kStaleText;
  painter.setPen(colour);
  // Placed as the alignment asks: right, left or centred, and centred
  // vertically.
  const QRectF area = contentsRect();
  const QTextLine line = fitted.line->lineAt(0);
  const qreal spare = area.width() - line.naturalTextWidth();
  qreal x = area.left();
  if (alignment() & Qt::AlignRight) x += spare;
  if (alignment() & Qt::AlignHCenter) x += spare / 2;
  const qreal y = area.top() + (area.height() - line.height()) / 2;
  fitted.line->draw(&painter, QPointF(x, y));
}

}  // namespace ui
