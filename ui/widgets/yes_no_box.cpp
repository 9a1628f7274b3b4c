#include "ui/widgets/yes_no_box.h"

#include <QPainter>

#include "ui/widgets/device_pixels.h"

namespace ui {

YesNoBox::YesNoBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  // Clicked, or Space: only a choice of the user's.
  connect(this, &QCheckBox::clicked, this, [this](bool checked) {
    // From partly checked a click checks it; from then on it has two
    // states, so that no click leads back to neither.
    setTristate(false);
    emit Chosen(checked);
  });
}

void YesNoBox::SetChoice(std::optional<bool> choice) {
  const Qt::CheckState state = !choice   ? Qt::PartiallyChecked
                               : *choice ? Qt::Checked
                                         : Qt::Unchecked;
  if (state == checkState()) return;
  setTristate(!choice);
  setCheckState(state);
}

void YesNoBox::SetColours(const DrawnColours& colours, std::optional<QColor> frame) {
  QPalette kept = palette();
  kept.setColor(QPalette::Base, colours.background);
  kept.setColor(QPalette::Text, colours.text);
  setPalette(kept);
  frame_ = frame;
  update();
}

void YesNoBox::paintEvent(QPaintEvent* event) {
  QCheckBox::paintEvent(event);
  if (!frame_) return;
  QPainter painter(this);
  const DevicePixels pixels(painter, *this);
  pixels.DrawFrame(*frame_);
}

}  // namespace ui
