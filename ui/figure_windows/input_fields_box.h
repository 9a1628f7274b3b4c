#pragma once

#include <QGroupBox>
#include <QLabel>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/further_inputs.h"
#include "ui/widgets/form_layout.h"

namespace ui {

class ChoiceBox;
class InputField;
class YesNoBox;

// A caption of a window beside the plan, plain text.
QLabel* PlainCaption(std::string_view text, QWidget* parent);

// What an input of a window beside the plan is: its key (the object's
// name, as plan files name it), its caption and its unit, or, for a choice
// of yes or no, the words of its check box.
struct DescribedField {
  std::string_view key;
  std::string_view caption;
  std::string_view unit;
  // A check box, its text "1" checked and "0" not; or a list of words, its
  // text the choice's.
  plan::FurtherInputKind kind = plan::FurtherInputKind::kNumber;
  std::size_t position = 0;  // the further input's, for a list's texts and words
  // The heading of the block this input starts on a row of its own; none:
  // it goes on after the input before.
  std::string_view block = {};
};

// The field of a further input (calc/further_inputs.h) by its position.
DescribedField DescribedFurtherInput(std::size_t position);

// The inputs at the top of a window beside the plan, in rows of a number
// of them under a heading, a block of them under its own heading from a
// new row: a pink field between its caption and its unit,
// named by its caption and described by its unit for screen readers, or a
// check box named by what checking it means, or a list of words named by
// its caption. An input whose text a
// calculation refused is framed in red, and readers hear why in its
// description.
class InputFieldsBox : public QGroupBox {
  Q_OBJECT

 public:
  InputFieldsBox(const QString& heading, std::span<const DescribedField> described, int per_row,
                 QWidget* parent);

  // The field or check box of an input.
  QWidget* Input(std::size_t index) const { return inputs_[index]; }
  std::size_t InputCount() const { return inputs_.size(); }

  // The texts of the plan (a plan opened, a new one), without Edited;
  // only the fields whose text differs are touched, so that the caret of
  // the field typed in stays. A check box shows the text as the
  // calculations read it, partly checked for one that is neither yes nor
  // no, and a list its word, or the text as written for one that reads as
  // none of them; the text stays the plan's until the user chooses.
  void SetTexts(std::span<const std::string> texts);

  // The fields' colours; refused: the field a calculation refused, with
  // why and the colour of its frame.
  void SetColours(SheetLook look, const QPalette& palette, std::optional<std::size_t> refused,
                  const QString& why, const QColor& frame);

 signals:
  // The user changed the text of a field, or chose: "1" or "0", a
  // choice's text.
  void Edited(std::size_t index, const QString& text);

 private:
  std::vector<QWidget*> inputs_;
  std::vector<InputField*> fields_;  // null for a check box
  std::vector<YesNoBox*> boxes_;     // null for a field
  std::vector<ChoiceBox*> lists_;    // null but for a list of words
  std::vector<QString> units_;
  std::vector<std::size_t> positions_;
};

}  // namespace ui
