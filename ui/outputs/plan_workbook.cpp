/*
 * Builds the plan's workbook through one shared writer, so the bytes from PlanWorkbook and the
 * file from SavePlanWorkbook hold the same worksheets.
 */
#include "ui/outputs/plan_workbook.h"

#include "ui/outputs/workbook_file.h"
#include "ui/outputs/workbook_sheets.h"

namespace ui {
namespace {

WorksheetsWriter PlanWorksheets(const plan::PlanSheet& sheet, const PageDetails& details) {
  // Holds references, so sheet and details must outlive the writer. The order of the calls is the
  // order of the worksheets.
  return [&sheet, &details](XlsxWorkbook& workbook) {
    WriteSheetWorksheet(workbook, sheet, details);
    WriteFiguresWorksheet(workbook, details);
    WriteProjectionWorksheet(workbook, details);
    WriteEstateWorksheet(workbook, details);
  };
}

}  // namespace

std::optional<QByteArray> PlanWorkbook(const plan::PlanSheet& sheet, const PageDetails& details) {
  return WorkbookBytes(PlanWorksheets(sheet, details));
}

QString SavePlanWorkbook(const QString& path, const plan::PlanSheet& sheet,
                         const PageDetails& details) {
  return SaveWorkbook(path, PlanWorksheets(sheet, details));
}

}  // namespace ui
