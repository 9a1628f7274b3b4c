/*
 * Serves a projection to Qt's item views as a read-only grid. SetProjection copies the years in,
 * and data and headerData turn them into text each time a view asks, so no formatted text is
 * stored. The greyed flag and the colours change how cells are drawn and not which cells exist, so
 * their setters announce changed cells instead of a reset.
 */
#include "ui/projection_table_model.h"

#include <QFont>

#include "ui/text_conversion.h"
#include "wording/projection_text.h"

namespace ui {

ProjectionTableModel::ProjectionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The copy has to stand between the two reset calls: views drop their indexes and ask for the row
// count again, which may differ.
void ProjectionTableModel::SetProjection(const plan::Projection& projection) {
  beginResetModel();
  years_ = projection.years;
  endResetModel();
}

void ProjectionTableModel::SetGreyed(bool greyed) {
  if (greyed == greyed_) return;
  greyed_ = greyed;
  // An empty table has no cell to name: rowCount() - 1 would be -1. With 30 years the range ends
  // at row 29.
  if (!years_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ProjectionTableModel::SetColours(const QColor& text, const QColor& negative,
                                      const QColor& greyed) {
  text_ = text;
  negative_ = negative;
  greyed_text_ = greyed;
  if (!years_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// A valid parent is a cell, and cells of a flat table have no children.
int ProjectionTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(years_.size());
}

int ProjectionTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(plan::kProjectionColumnCount);
}

// Does no range check of its own; data() checks the index before calling it.
double ProjectionTableModel::Value(const QModelIndex& index) const {
  return years_[static_cast<std::size_t>(index.row())]
      .values[static_cast<std::size_t>(index.column())];
}

QVariant ProjectionTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(plan::ProjectionFigureShown(Value(index)));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ForegroundRole:
      // Greyed wins over the sign, so a stale negative is not red.
      if (greyed_) return greyed_text_;
      // Negative as shown: a figure that rounds to 0.0 is not marked.
      return ToQString(plan::ProjectionFigureShown(Value(index))).startsWith('-') ? negative_
                                                                                  : text_;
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

QVariant ProjectionTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columnCount()) return {};
    // Captions follow kProjectionColumns while cells follow values, so both must keep the same
    // order.
    return ToQString(
        plan::ProjectionColumnCaption(plan::kProjectionColumns[static_cast<std::size_t>(section)]));
  }
  if (section < 0 || section >= rowCount()) return {};
  return ToQString(plan::ProjectionYearCaption(section + 1));
}

}  // namespace ui
