#pragma once

#include <xlsxwriter.h>

namespace ui {

// The functions of libxlsxwriter the workbook is written with. The library
// (and the zip and crypto libraries it brings) is loaded the first time a
// workbook is saved, not at start: most runs never write one, and loading
// it would delay the window's first frame.
struct XlsxWriter {
  decltype(&::chart_add_series) chart_add_series;
  decltype(&::chart_axis_get) chart_axis_get;
  decltype(&::chart_axis_set_label_position) chart_axis_set_label_position;
  decltype(&::chart_axis_set_name) chart_axis_set_name;
  decltype(&::chart_legend_set_position) chart_legend_set_position;
  decltype(&::chart_series_set_categories) chart_series_set_categories;
  decltype(&::chart_series_set_fill) chart_series_set_fill;
  decltype(&::chart_series_set_invert_if_negative) chart_series_set_invert_if_negative;
  decltype(&::chart_series_set_line) chart_series_set_line;
  decltype(&::chart_series_set_name_range) chart_series_set_name_range;
  decltype(&::chart_series_set_values) chart_series_set_values;
  decltype(&::chart_title_set_name) chart_title_set_name;
  decltype(&::format_set_align) format_set_align;
  decltype(&::format_set_bg_color) format_set_bg_color;
  decltype(&::format_set_bold) format_set_bold;
  decltype(&::format_set_border) format_set_border;
  decltype(&::format_set_font_color) format_set_font_color;
  decltype(&::format_set_font_name) format_set_font_name;
  decltype(&::format_set_font_size) format_set_font_size;
  decltype(&::format_set_num_format) format_set_num_format;
  decltype(&::format_set_pattern) format_set_pattern;
  decltype(&::format_set_shrink) format_set_shrink;
  decltype(&::format_set_top) format_set_top;
  decltype(&::workbook_add_chart) workbook_add_chart;
  decltype(&::workbook_add_format) workbook_add_format;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::workbook_close) workbook_close;
  decltype(&::workbook_new_opt) workbook_new_opt;
  decltype(&::worksheet_center_horizontally) worksheet_center_horizontally;
  decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
  decltype(&::worksheet_gridlines) worksheet_gridlines;
  decltype(&::worksheet_insert_chart_opt) worksheet_insert_chart_opt;
  decltype(&::worksheet_merge_range) worksheet_merge_range;
  decltype(&::worksheet_print_area) worksheet_print_area;
  decltype(&::worksheet_repeat_rows) worksheet_repeat_rows;
  decltype(&::worksheet_set_column_pixels) worksheet_set_column_pixels;
  decltype(&::worksheet_set_footer) worksheet_set_footer;
  decltype(&::worksheet_set_h_pagebreaks) worksheet_set_h_pagebreaks;
  decltype(&::worksheet_set_header) worksheet_set_header;
  decltype(&::worksheet_set_landscape) worksheet_set_landscape;
  decltype(&::worksheet_set_paper) worksheet_set_paper;
  decltype(&::worksheet_set_print_scale) worksheet_set_print_scale;
  decltype(&::worksheet_set_row_pixels) worksheet_set_row_pixels;
  decltype(&::worksheet_write_blank) worksheet_write_blank;
  decltype(&::worksheet_write_comment) worksheet_write_comment;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_write_string) worksheet_write_string;
};

// The library, loaded on first use; null when it cannot be loaded (then no
// workbook can be written, and the save says so).
const XlsxWriter* LoadXlsxWriter();

}  // namespace ui
