/*
 * Binds libxlsxwriter at run time and hands its functions out as one table of pointers. The first
 * call to LoadXlsxWriter runs Load, which opens the library and has Resolve fill the table field
 * by field; later calls return the pointer kept from that first attempt. The result is either a
 * complete table or null, so PlanWorkbook tests it once before any workbook code calls through it.
 */
#include "ui/outputs/xlsxwriter_library.h"

#include <dlfcn.h>

namespace ui {
namespace {

// Function is deduced from the table's field, so the pointer takes the signature the library's own
// header declares. The compiler cannot compare the name with the field: both must mean the same
// function, or calls go to the wrong one.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Loads the library by its soname, as the dynamic linker would have at
// start, and finds every function; null if any is missing.
const XlsxWriter* Load() {
  // RTLD_NOW binds the library's undefined symbols here, so an unmet dependency fails this call
  // and not a later one in the middle of a workbook. RTLD_LOCAL keeps its symbols from resolving
  // references in libraries loaded afterwards.
  void* library = dlopen(XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  // Static because its address is returned and used long after Load ends; it starts with every
  // pointer null.
  static XlsxWriter functions{};
  // The chain stops at the first name not found, leaving the fields after it null. A function
  // added to the struct needs its line here too: without one its field stays null while found is
  // still true, and calling it would crash.
  const bool found =
      Resolve(library, "chart_add_series", functions.chart_add_series) &&
      Resolve(library, "chart_axis_get", functions.chart_axis_get) &&
      Resolve(library, "chart_axis_set_label_position", functions.chart_axis_set_label_position) &&
      Resolve(library, "chart_axis_set_name", functions.chart_axis_set_name) &&
      Resolve(library, "chart_legend_set_position", functions.chart_legend_set_position) &&
      Resolve(library, "chart_series_set_categories", functions.chart_series_set_categories) &&
      Resolve(library, "chart_series_set_fill", functions.chart_series_set_fill) &&
      Resolve(library, "chart_series_set_invert_if_negative",
              functions.chart_series_set_invert_if_negative) &&
      Resolve(library, "chart_series_set_line", functions.chart_series_set_line) &&
      Resolve(library, "chart_series_set_name_range", functions.chart_series_set_name_range) &&
      Resolve(library, "chart_series_set_values", functions.chart_series_set_values) &&
      Resolve(library, "chart_title_set_name", functions.chart_title_set_name) &&
      Resolve(library, "format_set_align", functions.format_set_align) &&
      Resolve(library, "format_set_bg_color", functions.format_set_bg_color) &&
      Resolve(library, "format_set_bold", functions.format_set_bold) &&
      Resolve(library, "format_set_border", functions.format_set_border) &&
      Resolve(library, "format_set_font_color", functions.format_set_font_color) &&
      Resolve(library, "format_set_font_name", functions.format_set_font_name) &&
      Resolve(library, "format_set_font_size", functions.format_set_font_size) &&
      Resolve(library, "format_set_num_format", functions.format_set_num_format) &&
      Resolve(library, "format_set_pattern", functions.format_set_pattern) &&
      Resolve(library, "format_set_shrink", functions.format_set_shrink) &&
      Resolve(library, "format_set_top", functions.format_set_top) &&
      Resolve(library, "workbook_add_chart", functions.workbook_add_chart) &&
      Resolve(library, "workbook_add_format", functions.workbook_add_format) &&
      Resolve(library, "workbook_add_worksheet", functions.workbook_add_worksheet) &&
      Resolve(library, "workbook_close", functions.workbook_close) &&
      Resolve(library, "workbook_new_opt", functions.workbook_new_opt) &&
      Resolve(library, "worksheet_center_horizontally", functions.worksheet_center_horizontally) &&
      Resolve(library, "worksheet_fit_to_pages", functions.worksheet_fit_to_pages) &&
      Resolve(library, "worksheet_freeze_panes", functions.worksheet_freeze_panes) &&
      Resolve(library, "worksheet_gridlines", functions.worksheet_gridlines) &&
      Resolve(library, "worksheet_insert_chart_opt", functions.worksheet_insert_chart_opt) &&
      Resolve(library, "worksheet_merge_range", functions.worksheet_merge_range) &&
      Resolve(library, "worksheet_print_area", functions.worksheet_print_area) &&
      Resolve(library, "worksheet_repeat_rows", functions.worksheet_repeat_rows) &&
      Resolve(library, "worksheet_set_column_pixels", functions.worksheet_set_column_pixels) &&
      Resolve(library, "worksheet_set_footer", functions.worksheet_set_footer) &&
      Resolve(library, "worksheet_set_h_pagebreaks", functions.worksheet_set_h_pagebreaks) &&
      Resolve(library, "worksheet_set_header", functions.worksheet_set_header) &&
      Resolve(library, "worksheet_set_landscape", functions.worksheet_set_landscape) &&
      Resolve(library, "worksheet_set_paper", functions.worksheet_set_paper) &&
      Resolve(library, "worksheet_set_print_scale", functions.worksheet_set_print_scale) &&
      Resolve(library, "worksheet_set_row_pixels", functions.worksheet_set_row_pixels) &&
      Resolve(library, "worksheet_write_blank", functions.worksheet_write_blank) &&
      Resolve(library, "worksheet_write_comment", functions.worksheet_write_comment) &&
      Resolve(library, "worksheet_write_number", functions.worksheet_write_number) &&
      Resolve(library, "worksheet_write_string", functions.worksheet_write_string);
  // If only worksheet_write_string were missing, all the fields before it would be filled, yet the
  // result is null.
  return found ? &functions : nullptr;
}

}  // namespace

// A failure is kept as well: once Load has returned null, every later call returns null without
// another try. Initialising a local static is thread-safe, so simultaneous first calls still run
// Load once.
const XlsxWriter* LoadXlsxWriter() {
  // Loaded once; the library stays for the rest of the run.
  static const XlsxWriter* const loaded = Load();
  return loaded;
}

}  // namespace ui
