/*
 * Asks for a plan's name in a modal text dialog prefilled with the current one, and returns
 * nullopt when it is cancelled.
 */
#include "plan_name_dialog.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

#include "plan_io/field_limit.h"
#include "text_conversion.h"
#include "wording/document_text.h"

namespace ui {

std::optional<QString> AskPlanName(QWidget& window, const QString& current) {
  QInputDialog dialog(&window);
  dialog.setObjectName("PlanNameDialog");
  dialog.setWindowTitle(ToQString(plan::kPlanNameTitle));
  dialog.setLabelText(ToQString(plan::kPlanNamePrompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(current);
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  // The name is held to what a plan file takes, as the fields are.
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    // Set after the text, the limit also cuts a longer current name down to it.
    edit->setMaxLength(static_cast<int>(plan::kFieldMaxLength));
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // A name of spaces alone comes back as an empty string, which a caller can tell from a cancel.
  return dialog.textValue().trimmed();
}

}  // namespace ui
