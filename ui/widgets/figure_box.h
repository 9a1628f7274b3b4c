#pragma once

#include <QLabel>
#include <QStringList>
#include <vector>

#include "ui/widgets/box_label.h"

namespace ui {

// A figure in a white bordered box, as the sheet draws its results, that
// the keyboard reaches and a screen reader reads as a labelled figure: its
// caption as its name, the figure as its text, what the figure means as its
// description (ui/accessible_roles). A box grows with its figure up to a
// width; a figure wider than that is cut as the sheet cuts it (ui/text_fit:
// the end after 「…」, the sign kept), and its whole text is then in the
// tooltip and the description. Focused, it shows the ring of the sheet's
// figures.
class FigureBox : public BoxLabel {
  Q_OBJECT

 public:
  FigureBox(const QString& caption, QWidget* parent);

  // The figure and what it means, both plain text.
  void SetFigureText(const QString& figure, const QString& explanation);

  // What a greyed figure's description starts with: why it is grey.
  void SetStaleNote(const QString& note) { stale_note_ = note; }
  // What an empty box's description says: why there is no figure.
  void SetAbsentNote(const QString& note) { absent_note_ = note; }

  // Why the figure is grey, when it is, or why there is none; what it
  // means; and its whole text when the box shows only part.
  QString Description() const;
  // The same for the tooltip, a long figure broken into lines.
  QString Tooltip() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;

 private:
  QString explanation_;
  QString stale_note_;
  QString absent_note_;
};

// A table of figure boxes under column and row captions, one stop in the
// Tab order: the arrow keys move between its cells, and Tab comes back to
// the cell last visited. Screen readers see a table with its headers, each
// cell a figure box.
class FigureTable : public QWidget {
  Q_OBJECT

 public:
  FigureTable(const QStringList& row_captions, const QStringList& column_captions, QWidget* parent);

  int Rows() const { return static_cast<int>(row_headers_.size()); }
  int Columns() const { return static_cast<int>(column_headers_.size()); }
  FigureBox* Cell(int row, int column) const;
  QLabel* RowHeader(int row) const { return row_headers_[static_cast<std::size_t>(row)]; }
  QLabel* ColumnHeader(int column) const {
    return column_headers_[static_cast<std::size_t>(column)];
  }
  // Where a cell stands, or {-1, -1} for a widget that is none of them.
  QPoint PlaceOf(const QWidget* cell) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MakeTabStop(FigureBox* cell);

  std::vector<QLabel*> row_headers_;
  std::vector<QLabel*> column_headers_;
  std::vector<FigureBox*> cells_;  // row by row
};

}  // namespace ui
