#pragma once

#include <QDate>
#include <QString>
#include <span>

#include "ui/outputs/print_request.h"
#include "wording/comparison_text.h"

class QPagedPaintDevice;

namespace ui {

// The comparison of plans on paper, in the plan's page layout unless the
// user picks another (DefaultPlanPageLayout: A4 landscape), each page
// under a header 「計画の比較」 with the date and above the footer of the
// plan's pages.
//
// The first page is the whole table for up to six plans: the plans' names
// at the head of the columns, each row's block and caption, each cell's
// text; a cell that differs from the first column bold, with its signed
// difference beside it as the window shows it. A cell with the dash carries
// a numbered mark, and the page's foot says why, one note for each reason;
// a name or a text too long for its place is cut with 「…」 and noted with
// its whole text. The next page is the chart of each plan's cumulative
// after-tax cash flow over the years, one line each in the look the
// window's chart gives it, with a legend of the names; where no plan has
// a line, the page says why.
bool PrintComparison(QPagedPaintDevice& device, std::span<const plan::ComparedPlan> plans,
                     const QDate& printed_on);

// Writes the comparison as a PDF file at path, whole or not at all (as
// SavePlanPdf writes the plan). Returns the details for the message on
// failure, empty on success.
QString SaveComparisonPdf(const QString& path, std::span<const plan::ComparedPlan> plans,
                          const QDate& printed_on);

// Prints the comparison where a print goes; a print to a PDF file is
// written as SaveComparisonPdf writes one. Returns the details for the
// message on failure, empty on success.
QString PrintComparisonTo(const PrintTarget& target, std::span<const plan::ComparedPlan> plans,
                          const QDate& printed_on);

}  // namespace ui
