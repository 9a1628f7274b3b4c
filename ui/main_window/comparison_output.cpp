/*
 * Answers the comparison window's three output signals by printing, saving a PDF or saving a
 * workbook. Each handler first copies the plans out of the window, then passes a shared helper a
 * lambda that writes from that copy, so a plan recalculated meanwhile does not alter the output.
 */
#include "ui/main_window/comparison_output.h"

#include <QDate>
#include <vector>

#include "ui/figure_windows/comparison_window.h"
#include "ui/main_window/output_commands.h"
#include "ui/outputs/comparison_page.h"
#include "ui/outputs/comparison_workbook.h"
#include "ui/widgets/save_dialog.h"
#include "ui/widgets/text_conversion.h"
#include "wording/comparison_page_text.h"
#include "wording/document_text.h"
#include "wording/save_failure.h"
#include "wording/workbook_text.h"

namespace ui {

// As a child of the window it is deleted along with it, so the creator keeps no pointer.
ComparisonOutput::ComparisonOutput(ComparisonWindow& window)
    : QObject(&window), window_(window), messages_(window) {
  connect(&window, &ComparisonWindow::PrintAsked, this, &ComparisonOutput::PrintWithPreview);
  connect(&window, &ComparisonWindow::SavePdfAsked, this, &ComparisonOutput::SavePdf);
  connect(&window, &ComparisonWindow::SaveWorkbookAsked, this, &ComparisonOutput::SaveWorkbook);
}

// The plans as they stand when the command is given, dated today.
void ComparisonOutput::PrintWithPreview() {
  const std::vector<plan::ComparedPlan> plans = window_.Plans();
  const QDate today = QDate::currentDate();
  // The lambda borrows the local plans, so it must not be kept beyond this call. The date is
  // captured by value, so every run of the lambda prints the same day, even past midnight.
  PrintAfterPreview(window_, messages_, ToQString(plan::kComparisonFileStem),
                    [&plans, today](const PrintTarget& target) {
                      return PrintComparisonTo(target, plans, today);
                    });
}

void ComparisonOutput::SavePdf() {
  const std::vector<plan::ComparedPlan> plans = window_.Plans();
  SaveAsAsked(window_, messages_,
              {plan::kSavePdfTitle, plan::kPdfFilter, "pdf", plan::kPdfSaveFailedHeadline},
              DefaultFolder(), ToQString(plan::kComparisonFileStem), [&plans](const QString& path) {
                // Here the date is read when the file is written, not when the command is given.
                return SaveComparisonPdf(path, plans, QDate::currentDate());
              });
}

void ComparisonOutput::SaveWorkbook() {
  const std::vector<plan::ComparedPlan> plans = window_.Plans();
  SaveAsAsked(
      window_, messages_,
      {plan::kSaveWorkbookTitle, plan::kWorkbookFilter, "xlsx", plan::kWorkbookSaveFailedHeadline},
      DefaultFolder(), ToQString(plan::kComparisonFileStem), [&plans](const QString& path) {
        return SaveComparisonWorkbook(path, plans, QDate::currentDate());
      });
}

}  // namespace ui
