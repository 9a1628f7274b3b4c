#pragma once

#include <QComboBox>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "ui/widgets/sheet_looks.h"

namespace ui {

// The list of a choice among words beside the plan (「累進」「一定」), pink
// like an input field, chosen by mouse or keyboard (the arrow keys, a
// word's first letter, Alt+Down to open it). A text that reads as none of
// its choices (as a plan file may hold) is shown as it was written, no
// word chosen, until the user chooses. A refused choice is framed like a
// refused field.
class ChoiceBox : public QComboBox {
  Q_OBJECT

 public:
  ChoiceBox(const QStringList& words, QWidget* parent);

  // The word chosen; none: the text as written, no word chosen.
  void SetChoice(std::optional<std::size_t> choice, const QString& written);

  // The box's colours in a look of the sheet; frame: the colour of the
  // refusal's frame, none when it is not refused.
  void SetColours(const DrawnColours& colours, std::optional<QColor> frame);

 signals:
  // The user chose the word of this index.
  void Chosen(std::size_t index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> frame_;
};

}  // namespace ui
