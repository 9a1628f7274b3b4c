#pragma once

#include <QCheckBox>
#include <optional>

#include "ui/widgets/sheet_looks.h"

namespace ui {

// The check box of a yes/no input beside the plan, named by what checking
// it means. Its box is pink like an input field's. A text that is neither
// yes nor no (as a plan file may hold) shows it partly checked, and the
// first choice leaves it a plain two-state box. A refused choice is framed
// like a refused field.
class YesNoBox : public QCheckBox {
  Q_OBJECT

 public:
  YesNoBox(const QString& text, QWidget* parent);

  // Yes, no, or none: partly checked.
  void SetChoice(std::optional<bool> choice);

  // The box's colours in a look of the sheet; frame: the colour of the
  // refusal's frame, none when it is not refused.
  void SetColours(const DrawnColours& colours, std::optional<QColor> frame);

 signals:
  // The user checked (yes) or unchecked it.
  void Chosen(bool yes);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> frame_;
};

}  // namespace ui
