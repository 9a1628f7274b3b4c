#include "box_label.h"

#include <QPainter>

namespace ui {
namespace {

// More characters than any field can show at its width.
constexpr qsizetype kMostVisibleCharacters = 400;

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
  QPalette colours = palette();
  colours.setColor(QPalette::Window, background);
  colours.setColor(QPalette::WindowText, text);
  setPalette(colours);
  setAutoFillBackground(true);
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

void BoxLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), static_cast<int>(alignment()), VisibleText());
  if (bordered_) {
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace ui
