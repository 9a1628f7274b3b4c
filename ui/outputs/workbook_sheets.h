#pragma once

#include <QColor>
#include <string>

#include "calc/plan_sheet.h"
#include "ui/form_layout.h"
#include "ui/plan_page.h"
#include "ui/xlsx_workbook.h"

namespace ui {

// The worksheets of the plan's workbook, each written by a file of its own
// in the order the workbook holds them.

// 「計画表」 (sheet_worksheet.cpp): the sheet laid out as the window shows it.
void WriteSheetWorksheet(XlsxWorkbook& workbook, const plan::PlanSheet& sheet,
                         const PageDetails& details);

// 「投資指標」 (figures_worksheet.cpp): the figures and the stress table of a
// completed plan.
void WriteFiguresWorksheet(XlsxWorkbook& workbook, const PageDetails& details);

// What the worksheets share.

// The font of the headings and of the marks of a plan that is not current.
inline constexpr FontStyle kHeadingFont = {FontFamily::PGothic, 11.25, true};

// The red of those marks.
inline const QColor kMarkColour(255, 0, 0);

// A cell's look in one of the sheet's fonts and colours, a fill where the
// colour is valid; no borders, centred, no number format.
CellFormat LookOf(const FontStyle& font, const QColor& text, const QColor& fill = QColor());

// Printed as the plan is printed, under the header that names the plan and
// the date.
void PrintAsThePlan(XlsxWorkbook& workbook, lxw_worksheet* worksheet, const PageDetails& details);

}  // namespace ui
