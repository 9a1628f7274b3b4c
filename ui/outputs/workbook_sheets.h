#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/plan_sheet.h"
#include "ui/outputs/plan_page.h"
#include "ui/outputs/xlsx_workbook.h"
#include "ui/widgets/form_layout.h"
#include "wording/comparison_text.h"

namespace ui {

// The worksheets of the plan's workbook, each written by a file of its own
// in the order the workbook holds them.

// 「計画表」 (sheet_worksheet.cpp): the sheet laid out as the window shows it.
void WriteSheetWorksheet(XlsxWorkbook& workbook, const plan::PlanSheet& sheet,
                         const PageDetails& details);

// 「投資指標」 (figures_worksheet.cpp): the figures and the stress table of a
// completed plan.
void WriteFiguresWorksheet(XlsxWorkbook& workbook, const PageDetails& details);

// 「長期収支」 (projection_worksheet.cpp): the plan over the years of a
// completed plan, its assumptions, summary, table and charts.
void WriteProjectionWorksheet(XlsxWorkbook& workbook, const PageDetails& details);

// 「相続税の試算」 (estate_worksheet.cpp): the inheritance-tax estimate of a
// completed plan over the years of its projection.
void WriteEstateWorksheet(XlsxWorkbook& workbook, const PageDetails& details);

// The one worksheet of the comparison's workbook.

// 「計画の比較」 (comparison_worksheet.cpp): the plans side by side and the
// chart of their cumulative after-tax cash flow, as of the date.
void WriteComparisonWorksheet(XlsxWorkbook& workbook, std::span<const plan::ComparedPlan> plans,
                              const QDate& date);

// What the worksheets share.

// The font of the headings and of the marks of a plan that is not current.
inline constexpr FontStyle kHeadingFont = {FontFamily::PGothic, 11.25, true};

// The red of those marks.
inline const QColor kMarkColour(255, 0, 0);

// A cell's look in one of the sheet's fonts and colours, a fill where the
// colour is valid; no borders, centred, no number format.
CellFormat LookOf(const FontStyle& font, const QColor& text, const QColor& fill = QColor());

// The looks of a worksheet of figures: its heading, the captions in their
// boxes, the notes, the marks, and the figures in white boxes at the right,
// greyed when they are from before the inputs changed, as in the window.
struct FigureLooks {
  explicit FigureLooks(bool stale);

  // A figure in its number format, negative values in red with their
  // minus sign where asked (never when greyed).
  CellFormat Figure(const std::string& number_format, bool red_when_negative = false) const;

  bool stale;
  CellFormat heading;
  CellFormat caption;
  CellFormat note;
  CellFormat mark;
  CellFormat figure;
};

// A worksheet of figures beside the plan: its title, the width of its
// column of captions and of its columns of figures, and its last column,
// which the mark of a stale plan spans.
struct FigureSheetLayout {
  std::string_view title;
  int caption_pixels;
  int figure_pixels;
  int last_figure_column;
  int last_column;
};

// Adds the worksheet, its columns sized, printed as the plan, with its
// title and the mark of a plan that is not current. Returns it with the
// next row, or none where it ends there: after an error, or for a plan
// without a completed calculation, whose worksheet says so.
struct BegunSheet {
  lxw_worksheet* worksheet;
  int row;
};
std::optional<BegunSheet> BeginFigureSheet(XlsxWorkbook& workbook, const PageDetails& details,
                                           const FigureSheetLayout& layout, bool complete,
                                           const FigureLooks& looks);

// A colour as the workbook takes it, 0xRRGGBB.
std::uint32_t Rgb(const QColor& colour);

// A figure as its text shows it: a percentage (「12.41%」) the fraction it
// stands for in a percent format, any other text as a result's.
plan::SpreadsheetCell ShownFigureCell(const std::string& text);

// A typed input of the plan in a row: its caption, its text (a number where
// it reads as one, the typed text in the comment where a spreadsheet cannot
// show it as typed) and its unit.
void WriteInputRow(XlsxWorkbook& workbook, lxw_worksheet* worksheet, int row,
                   std::string_view caption, std::string_view text, std::string_view unit,
                   const FigureLooks& looks);

// The code of a page header with the name at the left and the date at the
// right, as the printed page has them.
std::string NameAndDateHeader(const QString& name, const QDate& date);

// Printed as the plan is printed, under the header that names the plan and
// the date.
void PrintAsThePlan(XlsxWorkbook& workbook, lxw_worksheet* worksheet, const PageDetails& details);

}  // namespace ui
