#include "ui/main_window/plan_name_dialog.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "ui/widgets/command_keys.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {
namespace {

// The first `characters` characters of text, never half of a pair of
// surrogates (an emoji).
QString FirstCharacters(const QString& text, qsizetype characters) {
  qsizetype units = 0;
  for (qsizetype counted = 0; counted < characters && units < text.size(); ++counted) {
    const bool pair = units + 1 < text.size() && text.at(units).isHighSurrogate() &&
                      text.at(units + 1).isLowSurrogate();
    units += pair ? 2 : 1;
  }
  return text.left(units);
}

// The name is held to what a plan file takes, counted as the file reader
// and the fields count, in characters: the line edit's own maximum counts
// UTF-16 units, so it would take half as many emoji and cut the last one
// in two.
void HoldToFieldLength(QLineEdit& edit) {
  edit.setMaxLength(std::numeric_limits<int>::max());
  QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString& text) {
    if (InputField::Characters(text) <= InputField::kMaxLength) return;
    edit.setText(FirstCharacters(text, InputField::kMaxLength));
  });
}

}  // namespace

std::optional<QString> AskPlanName(QWidget& window, const QString& current) {
  QInputDialog dialog(&window);
  dialog.setObjectName("PlanNameDialog");
  dialog.setWindowTitle(ToQString(plan::kPlanNameTitle));
  dialog.setLabelText(ToQString(plan::kPlanNamePrompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(current);
  dialog.setOkButtonText(ToQString(plan::WithAccessKey(plan::kOkButton, 'O')));
  dialog.setCancelButtonText(ToQString(plan::WithAccessKey(plan::kCancelButton, 'C')));
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    HoldToFieldLength(*edit);
    KeepCommandKeysFromTyping();
    // A reader hears the field as what it holds; the prompt above it says
    // the rest.
    edit->setAccessibleName(ToQString(plan::kPlanNameTitle));
    edit->setAccessibleDescription(ToQString(plan::kPlanNamePrompt));
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().trimmed();
}

}  // namespace ui
