#include "ui/main_window/output_commands.h"

#include <QDir>
#include <QPrinter>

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
                       const std::function<QString(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(DefaultPlanPageLayout());
  printer.setDocName(document_name);
  PrintPreview preview(&printer, &window);
  preview.setWindowTitle(ToQString(plan::kPrintPreviewTitle));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &window,
                   [&messages, &print](QPrinter* target) {
                     const QString failed = print(*target);
                     if (!failed.isEmpty()) {
                       messages.Show(ToQString(plan::AsSentence(plan::kPrintFailedHeadline)),
                                     failed, false);
                     }
                   });
  messages.KeepCaretForDialog();
  preview.exec();
}

void SaveAsAsked(QWidget& window, OwnMessages& messages, const SavedKind& kind,
                 const QString& folder, const QString& stem,
                 const std::function<QString(const QString& path)>& save) {
  messages.KeepCaretForDialog();
  const QString suffix = ToQString(kind.suffix);
  const QString path =
      AskWhereToSave(&window, {ToQString(kind.title), QDir(folder).filePath(stem + "." + suffix),
                               ToQString(kind.filter), suffix});
  if (path.isEmpty()) return;
  const QString details = save(path);
  if (!details.isEmpty())
    messages.Show(ToQString(plan::AsSentence(kind.failed_headline)), details, false);
}

}  // namespace ui
