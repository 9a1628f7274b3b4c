/*
 * Wraps a caller's output callback in a modal dialog, either a print preview or a save dialog. The
 * callback returns its failure as text, and a non-empty text is shown through the window's
 * messages under a fitting headline.
 */
#include "ui/main_window/output_commands.h"

#include <QDialog>
#include <QDir>
#include <memory>

#include "ui/outputs/plan_page.h"
#include "ui/outputs/print_preview.h"
#include "ui/widgets/own_message.h"
#include "ui/widgets/save_dialog.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/save_failure.h"
#include "wording/text_template.h"

namespace ui {

void PrintAfterPreview(QWidget& window, OwnMessages& messages, const QString& document_name,
                       const std::function<QString(const PrintTarget&)>& print) {
  const auto failed = [&messages](const QString& details) {
    messages.Show(ToQString(plan::AsSentence(plan::kPrintFailedHeadline)), details, false);
  };
  // The callback given to the preview holds references to print and failed, so both must outlive
  // the dialog: exec() blocks until it closes, and failed, declared earlier, is destroyed after
  // it.
  const std::unique_ptr<QDialog> preview(
      NewPrintPreview(window, {document_name, DefaultPlanPageLayout(), [&](const PrintTarget& to) {
                                 const QString details = print(to);
                                 if (!details.isEmpty()) failed(details);
                               }}));
  // A null preview ends here, before any use of it, with the reason passed as the failure's
  // details.
  if (preview == nullptr)
    return failed(ToQString(plan::AsSentence(plan::kPrintingNotLoadedReason)));
  preview->setWindowTitle(ToQString(plan::kPrintPreviewTitle));
  MakePreviewUsableByKeyboard(*preview);
  messages.KeepCaretForDialog();
  preview->exec();
}

void SaveAsAsked(QWidget& window, OwnMessages& messages, const SavedKind& kind,
                 const QString& folder, const QString& stem,
                 const std::function<QString(const QString& path)>& save) {
  messages.KeepCaretForDialog();
  const QString suffix = ToQString(kind.suffix);
  // The dot is added here, so kind.suffix must come without one: stem "plan" and suffix "pdf"
  // offer "plan.pdf" in folder.
  const QString path =
      AskWhereToSave(&window, {ToQString(kind.title), QDir(folder).filePath(stem + "." + suffix),
                               ToQString(kind.filter), suffix});
  if (path.isEmpty()) return;
  const QString details = save(path);
  if (!details.isEmpty())
    messages.Show(ToQString(plan::AsSentence(kind.failed_headline)), details, false);
}

}  // namespace ui
