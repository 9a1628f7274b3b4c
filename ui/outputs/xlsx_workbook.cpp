/*
 * Turns the descriptions of cells, charts and printing into libxlsxwriter calls on a single
 * workbook. The constructor opens it, sheets are added and then filled, and Close() writes the
 * file and gives the verdict. The first error stays in error_, and the methods that add or change
 * content return at once when it is set, so a caller can write a whole sheet without testing each
 * call. Sheets, formats and charts belong to the library's workbook and are freed with it, so
 * their pointers must not be used after Close().
 */
#include "ui/outputs/xlsx_workbook.h"

namespace ui {
namespace {

// The library's functions; a workbook is only made once it is loaded.
const XlsxWriter& Library() { return *LoadXlsxWriter(); }

// The library takes 0 for "no colour given"; black has a code of its own.
lxw_color_t Colour(std::uint32_t rgb) {
  // 0x000000 becomes LXW_COLOR_BLACK, while 0xFF0000 passes through unchanged.
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

std::uint8_t DashType(CellChart::Dash dash) {
  switch (dash) {
    case CellChart::Dash::Solid:
      break;
    case CellChart::Dash::RoundDot:
      return LXW_CHART_LINE_DASH_ROUND_DOT;
    case CellChart::Dash::Dash:
      return LXW_CHART_LINE_DASH_DASH;
    case CellChart::Dash::LongDash:
      return LXW_CHART_LINE_DASH_LONG_DASH;
    case CellChart::Dash::DashDot:
      return LXW_CHART_LINE_DASH_DASH_DOT;
    case CellChart::Dash::LongDashDotDot:
      return LXW_CHART_LINE_DASH_LONG_DASH_DOT_DOT;
  }
  // Solid leaves the switch and ends here, as would a value outside the enumeration.
  return LXW_CHART_LINE_DASH_SOLID;
}

}  // namespace

// A failure here throws nothing: error_ is set, the calls that follow do nothing, and Close()
// returns false.
XlsxWorkbook::XlsxWorkbook(const std::string& path, const std::string& temporary_folder)
    : folder_(temporary_folder) {
  if (LoadXlsxWriter() == nullptr) {
    error_ = LXW_ERROR_CREATING_XLSX_FILE;
    return;
  }
  lxw_workbook_options options{};
  // The folder's text is held in a member, so the pointer given here stays valid for as long as
  // this object lives.
  options.tmpdir = folder_.data();
  workbook_ = Library().workbook_new_opt(path.c_str(), &options);
  if (workbook_ == nullptr) error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
}

// Closing is also what frees the library's workbook, so one that was never closed is closed here
// and its result dropped. After Close(), or when the constructor failed, the pointer is null and
// nothing is done twice.
XlsxWorkbook::~XlsxWorkbook() {
  if (workbook_ != nullptr) Library().workbook_close(workbook_);
}

lxw_worksheet* XlsxWorkbook::AddSheet(std::string_view name) {
  if (!Ok()) return nullptr;
  // The copy gives the name the terminating null that a string_view need not have. The library
  // also returns null for a name it refuses, such as a duplicate or one longer than 31 characters,
  // and that stops the workbook just as a lack of memory does.
  lxw_worksheet* sheet = Library().workbook_add_worksheet(workbook_, std::string(name).c_str());
  if (sheet == nullptr) error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
  return sheet;
}

void XlsxWorkbook::SetColumnPixels(lxw_worksheet* sheet, int first_column, int last_column,
                                   int pixels) {
  if (!Ok()) return;
  // Both end columns are included. The null format leaves the columns without a default look, so
  // each cell's look comes from Write().
  Check(Library().worksheet_set_column_pixels(sheet, static_cast<lxw_col_t>(first_column),
                                              static_cast<lxw_col_t>(last_column),
                                              static_cast<uint32_t>(pixels), nullptr));
}

void XlsxWorkbook::SetRowPixels(lxw_worksheet* sheet, int row, int pixels) {
  if (!Ok()) return;
  Check(Library().worksheet_set_row_pixels(sheet, static_cast<lxw_row_t>(row),
                                           static_cast<uint32_t>(pixels), nullptr));
}

void XlsxWorkbook::HideGridlines(lxw_worksheet* sheet) {
  if (!Ok()) return;
  // The library's call returns no error, so there is nothing to pass to Check(). The option hides
  // the lines on screen and on paper.
  Library().worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);
}

// Ok() is tested only on entry. If one setting fails, the ones after it are still tried, but
// Check() keeps the first error.
void XlsxWorkbook::PrintOnA4(lxw_worksheet* sheet, const Printing& printing) {
  if (!Ok()) return;
  constexpr uint8_t kA4 = 9;
  Library().worksheet_set_landscape(sheet);
  Library().worksheet_set_paper(sheet, kA4);
  if (printing.scale_percent) {
    // At a scale of its own, so that the page breaks asked for are kept:
    // a spreadsheet fitting the sheet to the page moves them.
    Library().worksheet_set_print_scale(sheet, static_cast<uint16_t>(*printing.scale_percent));
  } else {
    // A height of 0 pages: as many as the rows take.
    Library().worksheet_fit_to_pages(sheet, 1, printing.one_page_tall ? 1 : 0);
  }
  Library().worksheet_center_horizontally(sheet);
  // The library refuses a header or footer of more than 255 characters, and that error then stands
  // for the whole workbook.
  Check(Library().worksheet_set_header(sheet, printing.header_code.c_str()));
  if (!printing.footer_code.empty())
    Check(Library().worksheet_set_footer(sheet, printing.footer_code.c_str()));
  if (printing.repeated_row) {
    const auto row = static_cast<lxw_row_t>(*printing.repeated_row);
    Check(Library().worksheet_repeat_rows(sheet, row, row));
  }
  if (printing.area) {
    const CellRange& area = *printing.area;
    Check(Library().worksheet_print_area(
        sheet, static_cast<lxw_row_t>(area.first_row), static_cast<lxw_col_t>(area.first_column),
        static_cast<lxw_row_t>(area.last_row), static_cast<lxw_col_t>(area.last_column)));
  }
  if (!printing.page_breaks.empty()) {
    // The library's list ends with a 0.
    std::vector<lxw_row_t> breaks;
    // Each number is the zero-based row that begins a new page: {20, 40} is passed as {20, 40, 0},
    // and row 20 is the first on the second page. A 0 among the rows asked for would end the list
    // early.
    for (const int row : printing.page_breaks) breaks.push_back(static_cast<lxw_row_t>(row));
    breaks.push_back(0);
    Check(Library().worksheet_set_h_pagebreaks(sheet, breaks.data()));
  }
}

// With row 2 and column 1, rows 0 and 1 and column 0 stay in view.
void XlsxWorkbook::FreezeAbove(lxw_worksheet* sheet, int row, int column) {
  if (!Ok()) return;
  Library().worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(row),
                                   static_cast<lxw_col_t>(column));
}

// Looks up the whole description first and makes a format only for a look not met before. It does
// not test Ok(), which Write() has done; on failure it returns null with error_ set, and nothing
// enters the map.
lxw_format* XlsxWorkbook::Format(const CellFormat& look) {
  const auto found = formats_.find(look);
  if (found != formats_.end()) return found->second;
  lxw_format* format = Library().workbook_add_format(workbook_);
  if (format == nullptr) {
    error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
    return nullptr;
  }
  Library().format_set_font_name(format, look.font_name.c_str());
  Library().format_set_font_size(format, look.font_points);
  if (look.bold) Library().format_set_bold(format);
  Library().format_set_font_color(format, Colour(look.text));
  // An absent fill and a black one differ: no value sets no pattern, while a value of 0 gives a
  // solid black cell.
  if (look.fill) {
    Library().format_set_pattern(format, LXW_PATTERN_SOLID);
    Library().format_set_bg_color(format, Colour(*look.fill));
  }
  switch (look.borders) {
    case CellFormat::Borders::None:
      break;
    case CellFormat::Borders::All:
      Library().format_set_border(format, LXW_BORDER_THIN);
      break;
    case CellFormat::Borders::TopOnly:
      Library().format_set_top(format, LXW_BORDER_THIN);
      break;
  }
  // The library keeps horizontal and vertical alignment apart, so the second call does not undo
  // the first.
  Library().format_set_align(format, look.right_aligned ? LXW_ALIGN_RIGHT : LXW_ALIGN_CENTER);
  Library().format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
  if (look.shrink) Library().format_set_shrink(format);
  if (!look.number_format.empty()) {
    Library().format_set_num_format(format, look.number_format.c_str());
  }
  formats_.emplace(look, format);
  return format;
}

void XlsxWorkbook::Write(lxw_worksheet* sheet, const CellRange& range,
                         const plan::SpreadsheetCell& cell, const CellFormat& look) {
  if (!Ok()) return;
  lxw_format* format = Format(look);
  if (format == nullptr) return;
  const auto row = static_cast<lxw_row_t>(range.first_row);
  const auto column = static_cast<lxw_col_t>(range.first_column);
  // The merge formats the whole range, borders included, but can only put a string in it. It is
  // given an empty one, and the switch below then overwrites the top left cell with the real
  // value, so a number stays a number; the order matters. A single cell must skip this, since the
  // library rejects a merge of one cell.
  if (range.first_row != range.last_row || range.first_column != range.last_column) {
    Check(Library().worksheet_merge_range(sheet, row, column,
                                          static_cast<lxw_row_t>(range.last_row),
                                          static_cast<lxw_col_t>(range.last_column), "", format));
  }
  switch (cell.kind) {
    case plan::SpreadsheetCell::Kind::Blank:
      // A blank is still written, because the cell has to exist to show its fill and borders.
      Check(Library().worksheet_write_blank(sheet, row, column, format));
      break;
    case plan::SpreadsheetCell::Kind::Number:
      Check(Library().worksheet_write_number(sheet, row, column, cell.value, format));
      break;
    case plan::SpreadsheetCell::Kind::Text:
      Check(Library().worksheet_write_string(sheet, row, column, cell.text.c_str(), format));
      break;
  }
  if (!cell.typed_text.empty()) {
    Check(Library().worksheet_write_comment(sheet, row, column, cell.typed_text.c_str()));
  }
}

// Builds the chart fully before placing it on the sheet. The series refer to cells by sheet name
// and position, so the chart follows the values in the table and holds no copy made here.
void XlsxWorkbook::InsertChart(lxw_worksheet* sheet, int row, int column, const CellChart& chart,
                               int width_pixels, int height_pixels) {
  if (!Ok()) return;
  lxw_chart* made = Library().workbook_add_chart(
      workbook_, chart.kind == CellChart::Kind::Columns ? LXW_CHART_COLUMN : LXW_CHART_LINE);
  if (made == nullptr) {
    error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
    return;
  }
  Library().chart_title_set_name(made, chart.title.c_str());
  lxw_chart_axis* categories_axis = Library().chart_axis_get(made, LXW_CHART_AXIS_TYPE_X);
  Library().chart_axis_set_name(categories_axis, chart.category_axis.c_str());
  // The years at the foot of the plot, not on the zero line among the
  // bars and lines below it.
  Library().chart_axis_set_label_position(categories_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
  Library().chart_axis_set_name(Library().chart_axis_get(made, LXW_CHART_AXIS_TYPE_Y),
                                chart.value_axis.c_str());
  Library().chart_legend_set_position(made, LXW_CHART_LEGEND_BOTTOM);
  const char* sheet_name = chart.sheet_name.c_str();
  const auto first = static_cast<lxw_row_t>(chart.first_row);
  const auto last = static_cast<lxw_row_t>(chart.last_row);
  const auto categories = static_cast<lxw_col_t>(chart.category_column);
  for (const CellChart::Series& described : chart.series) {
    // The two nulls leave the ranges open; they are set below from row and column numbers instead
    // of formula strings. With first_row 3, last_row 12 and column 2, the series has ten values
    // from column 2.
    lxw_chart_series* series = Library().chart_add_series(made, nullptr, nullptr);
    // Returning here leaves the chart off the sheet; it still belongs to the workbook, and the
    // error makes Close() return false.
    if (series == nullptr) {
      error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
      return;
    }
    const auto values = static_cast<lxw_col_t>(described.column);
    Library().chart_series_set_categories(series, sheet_name, first, categories, last, categories);
    Library().chart_series_set_values(series, sheet_name, first, values, last, values);
    Library().chart_series_set_name_range(series, sheet_name,
                                          static_cast<lxw_row_t>(chart.header_row), values);
    // The library copies the line and the fill.
    lxw_chart_line line{};
    line.color = Colour(described.colour);
    line.dash_type = DashType(described.dash);
    Library().chart_series_set_line(series, &line);
    // Only columns have an area to fill; for a line chart the line set above is the whole look.
    if (chart.kind == CellChart::Kind::Columns) {
      lxw_chart_fill fill{};
      fill.color = Colour(described.colour);
      Library().chart_series_set_fill(series, &fill);
      if (chart.hollow_when_negative) Library().chart_series_set_invert_if_negative(series);
    }
  }
  // Charts are sized by a scale of the library's default, 480 by 288 pixels.
  lxw_chart_options options{};
  // The divisor is a double, so 720 pixels give a scale of 1.5 where integer division would give
  // 1.
  options.x_scale = width_pixels / 480.0;
  options.y_scale = height_pixels / 288.0;
  // Its title is its alternative text, what a screen reader says of it;
  // the library copies it.
  std::string description = chart.title;
  options.description = description.data();
  Check(Library().worksheet_insert_chart_opt(sheet, static_cast<lxw_row_t>(row),
                                             static_cast<lxw_col_t>(column), made, &options));
}

// The member is cleared first because the library frees the workbook even when writing fails, and
// the destructor must not close it again. The library's close runs even after an earlier error, to
// release the memory, and Check() then keeps that earlier error. With no workbook, error_ is
// passed back to itself, so a repeated call gives the same answer. No sheet may be written
// afterwards, as Ok() can still be true.
bool XlsxWorkbook::Close() {
  lxw_workbook* workbook = workbook_;
  workbook_ = nullptr;
  Check(workbook != nullptr ? Library().workbook_close(workbook) : error_);
  return Ok();
}

}  // namespace ui
