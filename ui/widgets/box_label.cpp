#include "ui/widgets/box_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/widgets/device_pixels.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/sheet_looks.h"
#include "ui/widgets/text_fit.h"

namespace ui {
namespace {

// A tooltip shows a long text in lines of this many characters.
constexpr qsizetype kTooltipLineCharacters = 60;
constexpr qsizetype kMostTooltipCharacters = 2000;

}  // namespace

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

BoxLabel::BoxLabel(bool bordered, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent), bordered_(bordered) {
  setTextFormat(Qt::PlainText);
  setAlignment(alignment | Qt::AlignVCenter);
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  if (bordered_) setContentsMargins(3, 1, 3, 1);
}

void BoxLabel::SetColours(const DrawnColours& colours) {
  colours_ = colours;
  // Kept in the palette too, for whoever asks the widget its colours.
  QPalette kept;
  kept.setColor(QPalette::Window, colours.background);
  kept.setColor(QPalette::WindowText, colours.text);
  setPalette(kept);
  update();
}

void BoxLabel::SetStale(bool stale) {
  if (stale_ == stale) return;
  stale_ = stale;
  update();
}

QFont BoxLabel::DrawnFont() const {
  QFont drawn = font();
  if (stale_) drawn.setItalic(true);
  return drawn;
}

FittedText BoxLabel::FitToWidth() const {
  return ui::FitText(text(), DrawnFont(), contentsRect().width(), alignment());
}

BoxLabel::Fit BoxLabel::FitText() const {
  const FittedText fitted = FitToWidth();
  return {fitted.font, fitted.shown, fitted.cut};
}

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
    if (colours_) {
      painter.fillRect(outline.adjusted(border, border, -border, -border), colours_->background);
    }
    // Fields of fixed colours keep the border of their look; captions drawn
    // on the desktop's own background take its text colour for theirs.
    if (bordered_) {
      pixels.DrawFrame(colours_ ? colours_->border : palette().color(QPalette::WindowText));
    }
  }
  const FittedText fitted = FitToWidth();
  const QColor text_colour = colours_ ? colours_->text : palette().color(QPalette::WindowText);
  painter.setPen(stale_ ? (colours_ ? colours_->stale_text : kStaleText) : text_colour);
  DrawFitted(painter, contentsRect(), fitted, alignment());
  // The caret's field, brought there by the keyboard, shows a ring that
  // stands out on its background: dark blue on the white, green and yellow
  // of the fields, the theme's highlight under a high-contrast palette.
  if (hasFocus()) {
    QPen ring(colours_ ? colours_->focus_ring : kFocusRing, 2);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
  }
}

}  // namespace ui
