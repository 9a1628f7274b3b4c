/*
 * Makes the comparison workbook as bytes or as a file, both through the same worksheet callback,
 * so the content cannot differ between them.
 */
#include "ui/outputs/comparison_workbook.h"

#include "ui/outputs/workbook_file.h"
#include "ui/outputs/workbook_sheets.h"

namespace ui {
namespace {

WorksheetsWriter ComparisonWorksheets(std::span<const plan::ComparedPlan> plans,
                                      const QDate& date) {
  // The span is copied, but its plans and the date are only referred to, so the callback must not
  // outlive the caller's arguments.
  return
      [plans, &date](XlsxWorkbook& workbook) { WriteComparisonWorksheet(workbook, plans, date); };
}

}  // namespace

std::optional<QByteArray> ComparisonWorkbook(std::span<const plan::ComparedPlan> plans,
                                             const QDate& date) {
  return WorkbookBytes(ComparisonWorksheets(plans, date));
}

QString SaveComparisonWorkbook(const QString& path, std::span<const plan::ComparedPlan> plans,
                               const QDate& date) {
  return SaveWorkbook(path, ComparisonWorksheets(plans, date));
}

}  // namespace ui
