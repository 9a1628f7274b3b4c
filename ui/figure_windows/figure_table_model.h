#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>

namespace ui {

// Figures as a table for a QTableView: a row under its header (「1年目」,
// 「完成時」), a column a figure under its caption, each figure the text
// the window shows (one decimal, right-aligned). A negative figure keeps
// its minus sign and is drawn in red; greyed figures (those of an earlier
// plan) are grey and in italics, so that neither is told by colour alone.
// Screen readers read it as a table with its row and column headers.
class FigureTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FigureTableModel(QStringList column_captions, QObject* parent);

  // A row of figures as shown for each row caption, and of a figure that
  // needs one the note that explains it (its tooltip and what a screen
  // reader hears after it), by the same row and column.
  void SetFigures(const QStringList& row_captions, const QList<QStringList>& rows,
                  const QList<QStringList>& notes = {});
  void SetGreyed(bool greyed);
  // The colours of a figure: as shown, negative, greyed.
  void SetColours(const QColor& text, const QColor& negative, const QColor& greyed);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void Repaint();

  QStringList column_captions_;
  QStringList row_captions_;
  QList<QStringList> rows_;
  QList<QStringList> notes_;
  bool greyed_ = false;
  QColor text_;
  QColor negative_;
  QColor greyed_text_;
};

}  // namespace ui
