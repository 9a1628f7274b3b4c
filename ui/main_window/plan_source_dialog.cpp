/*
 * Runs a modal dialog built on the stack and turns the way it was closed into the answer.
 * Rejecting it gives no value, accepting it with a row chosen gives that row's index, and the file
 * button gives a PlanSource without a window. The index counts in window_labels, so it means
 * something to the caller only against the same list in the same order.
 */
#include "ui/main_window/plan_source_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {

std::optional<PlanSource> AskPlanSource(QWidget& over, const QStringList& window_labels) {
  QDialog dialog(&over);
  dialog.setObjectName("PlanSourceDialog");
  dialog.setWindowTitle(ToQString(plan::kTakeInputsTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* prompt = new QLabel(ToQString(plan::kTakeInputsPrompt), &dialog);
  prompt->setTextFormat(Qt::PlainText);
  layout->addWidget(prompt);
  // A plan's label is the user's text: a list item shows it as it is.
  auto* windows = new QListWidget(&dialog);
  windows->setObjectName("PlanSourceWindows");
  windows->addItems(window_labels);
  // With no labels there is no row 0 to choose, and currentRow() stays -1.
  windows->setCurrentRow(0);
  windows->setAccessibleName(ToQString(plan::kTakeInputsWindowsName));
  windows->setAccessibleDescription(ToQString(plan::kTakeInputsPrompt));
  prompt->setBuddy(windows);
  layout->addWidget(windows);

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* take = buttons->addButton(
      ToQString(plan::WithAccessKey(plan::kTakeInputsButton, 'R')), QDialogButtonBox::AcceptRole);
  take->setObjectName("TakeFromWindow");
  take->setDefault(true);
  QPushButton* from_file =
      buttons->addButton(ToQString(plan::WithAccessKey(plan::kTakeInputsFromFileButton, 'F')),
                         QDialogButtonBox::ActionRole);
  from_file->setObjectName("TakeFromFile");
  buttons->addButton(ToQString(plan::WithAccessKey(plan::kCancelButton, 'C')),
                     QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  bool file = false;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // A button with ActionRole sets off neither accepted nor rejected, so it closes the dialog
  // itself. The flag tells this acceptance from the one for a window.
  QObject::connect(from_file, &QPushButton::clicked, &dialog, [&dialog, &file] {
    file = true;
    dialog.accept();
  });
  QObject::connect(windows, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  windows->setFocus(Qt::OtherFocusReason);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The flag comes first because a row stays chosen when the file button is pressed: with two
  // labels and row 0 current, the row alone would name the first window.
  if (file || windows->currentRow() < 0) return PlanSource{};
  return PlanSource{static_cast<std::size_t>(windows->currentRow())};
}

}  // namespace ui
