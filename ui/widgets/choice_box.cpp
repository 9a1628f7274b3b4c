#include "ui/widgets/choice_box.h"

#include <QPainter>

#include "ui/widgets/device_pixels.h"

namespace ui {

ChoiceBox::ChoiceBox(const QStringList& words, QWidget* parent) : QComboBox(parent) {
  addItems(words);
  // Only a choice of the user's: activated is not emitted when the plan
  // sets the choice.
  connect(this, &QComboBox::activated, this,
          [this](int index) { emit Chosen(static_cast<std::size_t>(index)); });
}

void ChoiceBox::SetChoice(std::optional<std::size_t> choice, const QString& written) {
  // With no word chosen the box shows its placeholder: the text as written.
  setPlaceholderText(choice ? QString() : written);
  const int index = choice ? static_cast<int>(*choice) : -1;
  if (index != currentIndex()) setCurrentIndex(index);
}

void ChoiceBox::SetColours(const DrawnColours& colours, std::optional<QColor> frame) {
  QPalette kept = palette();
  // A list that is not typed in is drawn as a button by some styles.
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
    kept.setColor(role, colours.background);
  for (const QPalette::ColorRole role :
       {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::PlaceholderText})
    kept.setColor(role, colours.text);
  setPalette(kept);
  frame_ = frame;
  update();
}

void ChoiceBox::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  if (!frame_) return;
  QPainter painter(this);
  const DevicePixels pixels(painter, *this);
  pixels.DrawFrame(*frame_);
}

}  // namespace ui
