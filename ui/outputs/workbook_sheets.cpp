/*
 * Builds what the worksheets share: cell looks taken from fonts and colours, the opening rows of a
 * sheet of figures, a row for a typed input, and the print header. BeginFigureSheet takes a
 * FigureLooks made beforehand and hands back the sheet with the row from which its caller writes
 * on. Errors are not returned from here: they stay in the XlsxWorkbook, which ignores later
 * writes.
 */
#include "ui/outputs/workbook_sheets.h"

#include "spreadsheet/page_header.h"
#include "spreadsheet/spreadsheet_cell.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/page_text.h"

namespace ui {

// QColor::rgb() has the alpha in its top byte, so opaque black is 0xFF000000; masked it is 0, the
// value Colour() in xlsx_workbook.cpp tests for.
std::uint32_t Rgb(const QColor& colour) { return colour.rgb() & 0xFFFFFFu; }

CellFormat LookOf(const FontStyle& font, const QColor& text, const QColor& fill) {
  CellFormat look;
  // Only the first family is used; front() needs the list not to be empty.
  look.font_name = ToUtf8(JapaneseFontFamilies(font.family).front());
  look.font_points = font.points;
  look.bold = font.bold;
  look.text = Rgb(text);
  if (fill.isValid()) look.fill = Rgb(fill);
  return look;
}

// The initialiser of figure reads stale, so stale must stay declared before it in the struct.
FigureLooks::FigureLooks(bool stale_figures)
    : stale(stale_figures),
      heading(LookOf(kHeadingFont, Qt::black)),
      caption(LookOf(kFieldFont, Qt::black)),
      note(LookOf(kFieldFont, Qt::black)),
      mark(LookOf(kHeadingFont, kMarkColour)),
      figure(LookOf(kFieldFont, stale ? kStaleText : QColor(Qt::black), Qt::white)) {
  caption.borders = CellFormat::Borders::All;
  figure.borders = CellFormat::Borders::All;
  figure.right_aligned = true;
}

CellFormat FigureLooks::Figure(const std::string& number_format, bool red_when_negative) const {
  CellFormat look = figure;
  // A colour in a number format overrides the font's colour, so red would break through the grey
  // of stale figures.
  look.number_format = red_when_negative && !stale && !number_format.empty()
                           ? plan::RedWhenNegative(number_format)
                           : number_format;
  return look;
}

// The title takes row 0. A complete, current plan goes on at row 1, a stale one at row 2, below
// its mark.
std::optional<BegunSheet> BeginFigureSheet(XlsxWorkbook& workbook, const PageDetails& details,
                                           const FigureSheetLayout& layout, bool complete,
                                           const FigureLooks& looks) {
  lxw_worksheet* worksheet = workbook.AddSheet(layout.title);
  if (worksheet == nullptr) return std::nullopt;
  workbook.SetColumnPixels(worksheet, 0, 0, layout.caption_pixels);
  workbook.SetColumnPixels(worksheet, 1, layout.last_figure_column, layout.figure_pixels);
  PrintAsThePlan(workbook, worksheet, details);
  int row = 0;
  workbook.Write(worksheet, row++, 0, plan::TextCell(layout.title), looks.heading);
  if (!complete) {
    workbook.Write(worksheet, row, 0, plan::TextCell(plan::kIncompletePlanMark), looks.mark);
    return std::nullopt;
  }
  if (looks.stale) {
    workbook.Write(worksheet, {row, 0, row, layout.last_column},
                   plan::TextCell(plan::kStalePlanMark), looks.mark);
    ++row;
  }
  return BegunSheet{worksheet, row};
}

plan::SpreadsheetCell ShownFigureCell(const std::string& text) {
  return text.ends_with('%') ? plan::PercentCell(text) : plan::ResultCell(text);
}

void WriteInputRow(XlsxWorkbook& workbook, lxw_worksheet* worksheet, int row,
                   std::string_view caption, std::string_view text, std::string_view unit,
                   const FigureLooks& looks) {
  const plan::SpreadsheetCell value = plan::InputCell(text);
  workbook.Write(worksheet, row, 0, plan::TextCell(caption), looks.caption);
  workbook.Write(worksheet, row, 1, value, looks.Figure(value.number_format));
  if (!unit.empty()) workbook.Write(worksheet, row, 2, plan::TextCell(unit), looks.note);
}

// simplified() turns line breaks and runs of spaces into single spaces, keeping the name on one
// header line.
std::string NameAndDateHeader(const QString& name, const QDate& date) {
  return plan::LeftAndRightHeader(ToUtf8(name.simplified()),
                                  plan::PrintDate(date.year(), date.month(), date.day()));
}

void PrintAsThePlan(XlsxWorkbook& workbook, lxw_worksheet* worksheet, const PageDetails& details) {
  workbook.PrintOnA4(worksheet, {NameAndDateHeader(details.plan_name, details.printed_on)});
}

}  // namespace ui
