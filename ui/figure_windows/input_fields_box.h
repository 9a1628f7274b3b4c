#pragma once

#include <QGroupBox>
#include <QLabel>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_layout.h"

namespace ui {

class InputField;

// A caption of a window beside the plan, plain text.
QLabel* PlainCaption(std::string_view text, QWidget* parent);

// What a pink field of a window beside the plan is: its key (the object's
// name, as plan files name it), its caption and its unit.
struct DescribedField {
  std::string_view key;
  std::string_view caption;
  std::string_view unit;  // empty for a choice of 0 or 1
};

// The pink fields at the top of a window beside the plan, in rows of a
// number of them, each between its caption and its unit, under a heading. A field is named
// by its caption and described by its unit for screen readers. A field
// whose text a calculation refused is framed in red, and readers hear why
// after its unit.
class InputFieldsBox : public QGroupBox {
  Q_OBJECT

 public:
  InputFieldsBox(const QString& heading, std::span<const DescribedField> described, int per_row,
                 QWidget* parent);

  InputField* Field(std::size_t index) const { return fields_[index]; }

  // The texts of the plan (a plan opened, a new one), without Edited;
  // only the fields whose text differs are touched, so that the caret of
  // the field typed in stays.
  void SetTexts(std::span<const std::string> texts);

  // The fields' colours; refused: the field a calculation refused, with
  // why and the colour of its frame.
  void SetColours(SheetLook look, const QPalette& palette, std::optional<std::size_t> refused,
                  const QString& why, const QColor& frame);

 signals:
  // The user changed the text of a field.
  void Edited(std::size_t index, const QString& text);

 private:
  std::vector<InputField*> fields_;
  std::vector<QString> units_;
};

}  // namespace ui
