#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "calc/plan_sheet.h"
#include "ui/outputs/plan_page.h"
#include "ui/outputs/workbook_file.h"

namespace ui {

// The plan as an Excel workbook (.xlsx). Its first worksheet 「計画表」 lays
// the sheet out as the window does: every control a cell, or cells merged
// over its place, on a grid whose columns and rows are cut at the
// controls' edges, with their captions, fonts, fills, text colours and
// borders, the lines as borders, the legend and the notes. Every field
// whose text is a number is a number cell whose format shows it as the
// sheet does; where a spreadsheet cannot show the text as it is written
// (full-width, grouped, too many digits) the cell's comment holds it.
// Its second worksheet 「投資指標」 holds the figures and the stress table of a
// completed plan, its third 「長期収支」 the plan over the years with its
// assumptions, its table as number cells and native charts of the table's
// cells, and its fourth 「相続税の試算」 the inheritance-tax estimate.
//
// The workbook's bytes, made in a private temporary folder named after the
// program and the process; nothing when they could not be made.
std::optional<QByteArray> PlanWorkbook(const plan::PlanSheet& sheet, const PageDetails& details);

// Writes the workbook at path, whole or not at all, an existing file left as
// it was on failure. Returns the details of the message on failure (the
// path, why, what became of the old file), empty on success.
QString SavePlanWorkbook(const QString& path, const plan::PlanSheet& sheet,
                         const PageDetails& details);

}  // namespace ui
