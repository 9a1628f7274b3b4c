/*
 * Answers a table view's requests for texts, colours, fonts and notes from strings handed in ready
 * to show; nothing is calculated or formatted here. The column captions are fixed at construction,
 * SetFigures() replaces the rows as a whole, and SetGreyed() and SetColours() change only the
 * drawing, which they announce through Repaint().
 */
#include "ui/figure_windows/figure_table_model.h"

#include <QFont>

namespace ui {

FigureTableModel::FigureTableModel(QStringList column_captions, QObject* parent)
    : QAbstractTableModel(parent), column_captions_(std::move(column_captions)) {}

void FigureTableModel::SetFigures(const QStringList& row_captions, const QList<QStringList>& rows,
                                  const QList<QStringList>& notes) {
  // A reset rather than dataChanged, because the number of rows may differ from before.
  beginResetModel();
  row_captions_ = row_captions;
  rows_ = rows;
  notes_ = notes;
  endResetModel();
}

void FigureTableModel::SetGreyed(bool greyed) {
  if (greyed == greyed_) return;
  greyed_ = greyed;
  Repaint();
}

void FigureTableModel::SetColours(const QColor& text, const QColor& negative,
                                  const QColor& greyed) {
  text_ = text;
  negative_ = negative;
  greyed_text_ = greyed;
  Repaint();
}

void FigureTableModel::Repaint() {
  // Without rows index(0, 0) would be invalid, so nothing is sent. No roles are named, which tells
  // the view that fonts may have changed as well as colours.
  if (!rows_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int FigureTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and the cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(column_captions_.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  // value() gives an empty text where a row is shorter than the captions: with three captions and
  // two texts, the third cell is blank.
  const QString shown = rows_[index.row()].value(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return shown;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ForegroundRole:
      if (greyed_) return greyed_text_;
      // Negative as shown: a figure that rounds to 0.0 is not marked.
      return shown.startsWith('-') ? negative_ : text_;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      // The notes may be missing altogether, as by SetFigures()' default, or cover only some
      // cells; both lookups then fall back to empty.
      const QString note = notes_.value(index.row()).value(index.column());
      if (note.isEmpty()) return {};
      return note;
    }
    case Qt::FontRole: {
      if (!greyed_) return {};
      QFont italic;
      italic.setItalic(true);
      return italic;
    }
    default:
      return {};
  }
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  const QStringList& captions = orientation == Qt::Horizontal ? column_captions_ : row_captions_;
  if (section < 0 || section >= captions.size()) return {};
  return captions[section];
}

}  // namespace ui
