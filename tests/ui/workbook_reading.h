#pragma once

// A workbook read back by the tools people open it with: openpyxl for the
// cells' values, number formats, fonts, fills and comments, the page setup
// and the charts; LibreOffice for what a spreadsheet shows in each cell.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <vector>

namespace ui::testing {

// Runs the program to its end; its standard output, or nothing (and a
// warning with its errors) when it failed.
QByteArray Run(const QString& program, const QStringList& arguments);

// A cell as openpyxl reads it.
struct Cell {
  int row = 0;
  int column = 0;
  QString type;  // "number", "text" or empty
  QJsonValue value;
  QString format;
  QString fill;  // "FFC0FF", empty for none
  QString font;
  QString comment;
  bool top_border = false;
  QString align;  // "right", "center", empty for the general alignment
  bool shrink = false;
  bool bold = false;
};

// A chart of a worksheet: its kind (「barChart」, 「lineChart」), title,
// whether it has a legend, its axes' titles, and each series' references
// (name, categories, values) with its line's colour (「0072B2」) and dash
// pattern (「sysDot」, empty for a solid line).
struct Chart {
  struct Series {
    QString name;
    QString categories;
    QString values;
    QString colour;
    QString dash;
  };
  QString kind;
  QString title;
  bool legend = false;
  QString category_axis;
  QString value_axis;
  std::vector<Series> series;
  QString category_labels = {};  // 「low」 at the plot's foot, 「nextTo」 the axis
};

struct Worksheet {
  QString name;
  int max_column = 0;
  std::vector<double> widths;  // of each column from the first
  QStringList merged;
  std::vector<Cell> cells;
  // orientation, paper, fit, fit_width, fit_height, centred, header_left,
  // header_right, footer_centre, title_rows (「3:3」), frozen (the first
  // cell that scrolls, 「D4」), scale (percent), print_area, row_breaks
  // (the rows that begin a new page, from 1)
  QJsonObject page;
  std::vector<Chart> charts = {};
};

std::vector<Worksheet> ReadWorkbook(const QString& path);

// The references of each series of the chart: its name, its categories and
// its values.
std::vector<std::array<QString, 3>> SeriesReferences(const Chart& chart);

// Each worksheet as LibreOffice shows it, saved as CSV with the cells'
// texts as shown: rows of cells, worksheet by worksheet; the files go into
// the folder.
std::vector<std::vector<QStringList>> ReadWithLibreOffice(const QString& path,
                                                          const std::vector<Worksheet>& sheets,
                                                          const QTemporaryDir& folder);

// The workbook printed by LibreOffice, as a PDF in the folder; its path,
// empty when it could not be made.
QString PrintedByLibreOffice(const QString& path, const QTemporaryDir& folder);

// The text LibreOffice shows in the cell.
QString Shown(const std::vector<QStringList>& rows, const Cell& cell);

// A column's letters, as a range names it: 1 is 「A」, 28 「AB」.
QString ColumnLetters(int column);

// 「'長期収支'!$N$17:$N$51」: a column's cells from row first to last, as a
// chart refers to them.
QString RangeReference(const QString& sheet, int column, int first, int last);

// The first text cell of the text; the cell at a place; null when none.
const Cell* FindText(const Worksheet& sheet, const QString& text);
const Cell* CellAt(const Worksheet& sheet, int row, int column);

}  // namespace ui::testing
