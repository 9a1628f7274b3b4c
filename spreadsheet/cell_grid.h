#pragma once

#include <vector>

namespace plan {

// The columns and rows a worksheet's cells stand on, cut at the edges of
// the controls they show: a column boundary at every left and right edge, a
// row boundary at every top and bottom edge (and wherever else a row must
// start, as at a separator line), so that each control covers whole cells
// and the gaps between controls become narrow columns and rows, as on the
// screen. Edges are in whatever unit the places are given in.
class CellGrid {
 public:
  // The edges in any order; repeated ones count once.
  CellGrid(std::vector<int> column_edges, std::vector<int> row_edges);

  // The column or row that starts at an edge, or the one whose start is
  // nearest (a line ends at its own place, a little off the controls'
  // edges). The end of the last one is ColumnCount() or RowCount().
  int Column(int at) const { return Nearest(columns_, at); }
  int Row(int at) const { return Nearest(rows_, at); }
  int ColumnCount() const { return static_cast<int>(columns_.size()) - 1; }
  int RowCount() const { return static_cast<int>(rows_.size()) - 1; }

  // Where a column or row starts and ends, in the places' unit.
  struct Span {
    int start;
    int end;
  };
  Span ColumnSpan(int column) const { return SpanOf(columns_, column); }
  Span RowSpan(int row) const { return SpanOf(rows_, row); }

 private:
  static int Nearest(const std::vector<int>& edges, int at);
  static Span SpanOf(const std::vector<int>& edges, int index);

  std::vector<int> columns_;
  std::vector<int> rows_;
};

}  // namespace plan
