#include "ui/workbook_sheets.h"

#include "spreadsheet/page_header.h"
#include "ui/japanese_fonts.h"
#include "ui/text_conversion.h"
#include "wording/page_text.h"

namespace ui {
namespace {

std::uint32_t Rgb(const QColor& colour) { return colour.rgb() & 0xFFFFFFu; }

}  // namespace

CellFormat LookOf(const FontStyle& font, const QColor& text, const QColor& fill) {
  CellFormat look;
  look.font_name = ToUtf8(JapaneseFontFamilies(font.family).front());
  look.font_points = font.points;
  look.bold = font.bold;
  look.text = Rgb(text);
  if (fill.isValid()) look.fill = Rgb(fill);
  return look;
}

void PrintAsThePlan(XlsxWorkbook& workbook, lxw_worksheet* worksheet, const PageDetails& details) {
  // The plan's name at the left, the date at the right, as the printed
  // page has them.
  const QDate& date = details.printed_on;
  workbook.PrintOnOneA4Page(
      worksheet, plan::LeftAndRightHeader(ToUtf8(details.plan_name.simplified()),
                                          plan::PrintDate(date.year(), date.month(), date.day())));
}

}  // namespace ui
