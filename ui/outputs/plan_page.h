#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <QTransform>
#include <bitset>
#include <optional>
#include <span>

#include "calc/further_inputs.h"
#include "calc/memory_plan_sheet.h"
#include "calc/plan_fields.h"
#include "calc/plan_figures.h"
#include "calc/plan_sheet.h"
#include "ui/outputs/print_request.h"
#include "ui/widgets/form_layout.h"

class QPagedPaintDevice;
class QPainter;

namespace ui {

// What the page says besides the sheet.
struct PageDetails {
  QDate printed_on;
  bool plan_complete = false;  // the last calculation wrote the whole plan
  // The plan's name (the property or the landowner), in the header.
  QString plan_name = {};
  // An input changed after the last calculation: the page says so at its
  // top, and its stale results are greyed as in the window.
  bool inputs_changed = false;
  // The results left from an earlier calculation, greyed: Lbl(i) at i.
  std::bitset<plan::kResultFieldCount + 1> stale_results = {};
  // The figures of the last completed calculation: printed on a second
  // page, saved on the workbook's second worksheet.
  std::optional<plan::PlanFigures> figures = std::nullopt;
  // The completed plan's texts, taken with its figures, and the plan's
  // further inputs: the plan over the years and the inheritance-tax
  // estimate are drawn up from them on the pages after the figures. None
  // for a plan without a completed calculation, which has no such pages.
  std::optional<plan::MemoryPlanSheet> completed_sheet = std::nullopt;
  plan::FurtherInputs further_inputs = {};
};

// Draws the controls of a sheet description that the page shows, in twips
// from the sheet's top left corner, with the plan sheet's texts; the stale
// results greyed.
void PaintSheet(QPainter& painter, std::span<const SheetControl> controls,
                const plan::PlanSheet& sheet,
                const std::bitset<plan::kResultFieldCount + 1>& stale_results = {});

// Where the page draws the sheet: from the sheet's twips to the page's
// coordinates. A page whose figures do not all fit their boxes keeps room
// at its foot for their notes (noted), and draws the sheet smaller.
QTransform SheetTransform(const QRectF& page, bool noted = false);

// A4 landscape with margins of 10 mm, the page the plan is printed on unless
// the user picks another.
QPageLayout DefaultPlanPageLayout();

// The plan on the device (a printer or a PDF writer): the sheet on the
// first page, its figures on a second where it has them, each indicator
// explained in a line, then the plan over the years (its assumptions, its
// summary and its table over as many pages as its years need, and its
// chart) and the inheritance-tax estimate, or why either stopped. Each page draws the sheet as the
// window lays it out (captions, fields with their texts, borders, colours, lines and the notes, but
// not the button and the legend) as vector graphics scaled to fit the page, at the top of its
// printable area and centred across it, under a header with the plan's name and the date and above
// the footer note. A plan that is not complete carries a red mark saying so; a plan whose inputs
// changed after its calculation a red mark at the top. A figure too long for its box, shown cut
// after or before 「…」, carries a mark 「※1」 in its box, and the foot of the page the note 「※1
// caption: whole text」; notes the foot has no room for go on on a page of their own after it.
bool PrintPlan(QPagedPaintDevice& device, const plan::PlanSheet& sheet, const PageDetails& details);

// Writes the plan as a PDF file at path, never half: the file is written
// beside it under another name and renamed when complete, so a failure
// leaves an existing file as it was. Only a new name, a regular file or a
// link to one is written. Returns the details for the message on failure
// (the path, quoted, and why), empty on success.
QString SavePlanPdf(const QString& path, const plan::PlanSheet& sheet, const PageDetails& details);

// Prints the plan where a print goes. A print to a PDF file (the print
// dialog's print to file) gets its file written as SavePlanPdf writes one:
// whole or not at all, never over a device or a pipe. Returns the details
// for the message on failure, empty on success.
QString PrintPlanTo(const PrintTarget& target, const plan::PlanSheet& sheet,
                    const PageDetails& details);

}  // namespace ui
