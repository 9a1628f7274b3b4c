#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spreadsheet/spreadsheet_cell.h"
#include "ui/outputs/xlsxwriter_library.h"

namespace ui {

// Everything a cell's format is made of. The workbook makes one format for
// each look and shares it among the cells that look alike, keyed by the
// whole description: a property added here is part of the key by itself.
struct CellFormat {
  enum class Borders { None, All, TopOnly };

  std::string font_name;
  double font_points = 11.25;
  bool bold = false;
  std::optional<std::uint32_t> fill;  // 0xRRGGBB; none for the worksheet's own
  std::uint32_t text = 0;             // 0xRRGGBB
  Borders borders = Borders::None;
  bool right_aligned = false;  // else centred
  // A long text or number is made smaller to fit, never cut or shown as 「###」.
  bool shrink = false;
  std::string number_format;  // empty for the general one

  auto operator<=>(const CellFormat&) const = default;
};

// Where a cell stands: one cell, or the cells first_row to last_row and
// first_column to last_column merged into one.
struct CellRange {
  int first_row;
  int first_column;
  int last_row;
  int last_column;
};

// A native chart of a worksheet's cells: one series a column of a table,
// its values the rows first_row to last_row, named by the column's heading
// in header_row, over the categories of category_column in the same rows.
struct CellChart {
  enum class Kind { Columns, Lines };
  // The patterns a spreadsheet offers for a line, by the names its dialog
  // gives them.
  enum class Dash { Solid, RoundDot, Dash, LongDash, DashDot, LongDashDotDot };
  struct Series {
    int column;
    std::uint32_t colour;  // 0xRRGGBB
    Dash dash = Dash::Solid;
  };

  Kind kind = Kind::Columns;
  std::string title;
  std::string category_axis;
  std::string value_axis;
  std::string sheet_name;  // the worksheet the cells are on
  int header_row = 0;
  int first_row = 0;
  int last_row = 0;
  int category_column = 0;
  std::vector<Series> series;
  // Columns below zero drawn hollow, in their outline, not filled.
  bool hollow_when_negative = false;
};

// A workbook written through libxlsxwriter, into a file of the given path
// with the library's own temporary files in the given folder. Every call's
// error is kept, the first one stands for the whole, and nothing is
// written after it.
class XlsxWorkbook {
 public:
  XlsxWorkbook(const std::string& path, const std::string& temporary_folder);
  ~XlsxWorkbook();
  XlsxWorkbook(const XlsxWorkbook&) = delete;
  XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

  bool Ok() const { return error_ == LXW_NO_ERROR; }

  // A new worksheet at the end; null after an error.
  lxw_worksheet* AddSheet(std::string_view name);

  // Column and row sizes in pixels at 96 dots per inch.
  void SetColumnPixels(lxw_worksheet* sheet, int first_column, int last_column, int pixels);
  void SetRowPixels(lxw_worksheet* sheet, int row, int pixels);
  void HideGridlines(lxw_worksheet* sheet);

  // How a worksheet is printed: on A4 landscape, centred across, under a
  // page header and over a page footer given by their codes (none where
  // empty); on one page, or one page wide and as many tall as it takes, or
  // at a scale of its own; with a row repeated atop every page; only the
  // area, where given; a new page begun at each of the rows page_breaks.
  struct Printing {
    std::string header_code;
    std::string footer_code = {};
    bool one_page_tall = true;
    std::optional<int> repeated_row = std::nullopt;
    std::optional<int> scale_percent = std::nullopt;
    std::optional<CellRange> area = std::nullopt;
    std::vector<int> page_breaks = {};
  };
  void PrintOnA4(lxw_worksheet* sheet, const Printing& printing);

  // The rows above row and the columns left of column stay in view while
  // the rest scrolls.
  void FreezeAbove(lxw_worksheet* sheet, int row, int column);

  // The cell's value and, where it has one, its comment, in the format.
  void Write(lxw_worksheet* sheet, const CellRange& range, const plan::SpreadsheetCell& cell,
             const CellFormat& format);
  void Write(lxw_worksheet* sheet, int row, int column, const plan::SpreadsheetCell& cell,
             const CellFormat& format) {
    Write(sheet, {row, column, row, column}, cell, format);
  }

  // The chart, of the given size in pixels, with its top left corner in the
  // cell; its legend below it.
  void InsertChart(lxw_worksheet* sheet, int row, int column, const CellChart& chart,
                   int width_pixels, int height_pixels);

  // Writes the file; whether it was written whole.
  bool Close();

 private:
  void Check(lxw_error error) {
    if (Ok()) error_ = error;
  }
  lxw_format* Format(const CellFormat& format);

  lxw_workbook* workbook_ = nullptr;
  lxw_error error_ = LXW_NO_ERROR;
  std::string folder_;
  std::map<CellFormat, lxw_format*> formats_;
};

}  // namespace ui
