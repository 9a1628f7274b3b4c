/*
 * Gives the plan out as tab-separated text on the clipboard, on paper through a preview, as a PDF
 * or as a workbook. The constructor ties one action to each of these commands, and ContextMenu
 * offers the same actions. The commands read the sheet and the outcome when they run, and the
 * three that open a dialog call LendActivation just before it.
 */
#include "plan_output.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "own_message.h"
#include "plan_page.h"
#include "plan_workbook.h"
#include "save_dialog.h"
#include "text_conversion.h"
#include "wording/captions.h"
#include "wording/plan_text.h"
#include "wording/save_failure.h"
#include "wording/workbook_text.h"

namespace ui {

PlanOutput::PlanOutput(QWidget& window, const plan::PlanSheet& sheet,
                       const CalculationOutcome& outcome, OwnMessages& messages)
    : QObject(&window),
      window_(window),
      sheet_(sheet),
      outcome_(outcome),
      messages_(messages),
      copy_plan_(new QAction("計画表をコピー", this)),
      print_(new QAction("印刷…", this)),
      save_pdf_(new QAction("PDFに保存…", this)),
      save_workbook_(new QAction(ToQString(plan::kSaveWorkbookCommand), this)) {
  print_->setShortcut(QKeySequence::Print);
  // Added to the window, the print shortcut works wherever the caret is.
  window.addAction(print_);
  connect(copy_plan_, &QAction::triggered, this, &PlanOutput::CopyPlan);
  connect(print_, &QAction::triggered, this, &PlanOutput::PrintWithPreview);
  connect(save_pdf_, &QAction::triggered, this, &PlanOutput::SavePdf);
  connect(save_workbook_, &QAction::triggered, this, &PlanOutput::SaveWorkbook);
}

// The caller owns the menu, but the four plan actions belong to this object and outlive it. The
// label, if given, must still exist when its copy entry is chosen, as its text is read only then.
std::unique_ptr<QMenu> PlanOutput::ContextMenu(QLabel* result_under) const {
  auto menu = std::make_unique<QMenu>(&window_);
  if (result_under != nullptr) {
    menu->addAction("コピー", menu.get(),
                    [result_under] { QApplication::clipboard()->setText(result_under->text()); });
  }
  menu->addAction(copy_plan_);
  menu->addSeparator();
  menu->addAction(print_);
  menu->addAction(save_pdf_);
  menu->addAction(save_workbook_);
  return menu;
}

void PlanOutput::CopyPlan() const {
  QApplication::clipboard()->setText(
      ToQString(plan::PlanAsTabSeparatedText(sheet_, outcome_.failure_reason)));
}

void PlanOutput::PrintWithPreview() {
  QPrinter printer(QPrinter::HighResolution);
  // PrintPlan takes its page from the printer's layout, so this is set before the preview first
  // draws.
  printer.setPageLayout(DefaultPlanPageLayout());
  printer.setDocName(ToQString(plan::kPlanTitle));
  QPrintPreviewDialog preview(&printer, &window_);
  preview.setWindowTitle("印刷プレビュー");
  const PageDetails details{QDate::currentDate(), outcome_.complete};
  // The preview asks for a paint again whenever it needs the pages anew; details is captured by
  // value, so each of them carries the same date.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this, details](QPrinter* target) { PrintPlan(*target, sheet_, details); });
  messages_.LendActivation();
  preview.exec();
}

void PlanOutput::SavePdf() {
  // Taken once, before the dialog, so the suggested name and the date in the PDF agree even if
  // midnight passes while it is open.
  const QDate today = QDate::currentDate();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  messages_.LendActivation();
  const QString path = AskWhereToSave(
      &window_,
      {"PDFに保存", QDir(folder).filePath(SuggestedPdfName(today)), "PDF (*.pdf)", "pdf"});
  if (path.isEmpty()) return;
  const QString details = SavePlanPdf(path, sheet_, {today, outcome_.complete});
  // An empty string means the PDF was written; otherwise it holds the reason shown under the
  // headline.
  if (!details.isEmpty()) {
    messages_.Show(ToQString(plan::kPdfSaveFailedHeadline) + "。", details, false);
  }
}

void PlanOutput::SaveWorkbook() {
  const QDate today = QDate::currentDate();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  messages_.LendActivation();
  const QString path =
      AskWhereToSave(&window_, {ToQString(plan::kSaveWorkbookTitle),
                                QDir(folder).filePath(SuggestedWorkbookName(today)),
                                ToQString(plan::kWorkbookFilter), "xlsx"});
  if (path.isEmpty()) return;
  // Text comes back both when the workbook could not be built and when writing it to the path
  // failed.
  const QString details = SavePlanWorkbook(path, sheet_, {today, outcome_.complete});
  if (!details.isEmpty()) {
    messages_.Show(ToQString(plan::kWorkbookSaveFailedHeadline) + "。", details, false);
  }
}

}  // namespace ui
