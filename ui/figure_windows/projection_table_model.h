#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include "calc/plan_projection.h"

namespace ui {

// The plan over the years as a table for a QTableView: a row a year (its
// header 「1年目」), a column a figure of the projection under its caption,
// each figure as the window shows it (one decimal, right-aligned). A
// negative figure keeps its minus sign and is drawn in red; greyed figures
// (those of an earlier plan) are grey and in italics, so that neither is
// told by colour alone. Screen readers read it as a table with its row and
// column headers.
class ProjectionTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ProjectionTableModel(QObject* parent);

  void SetProjection(const plan::Projection& projection);
  void SetGreyed(bool greyed);
  // The colours of a figure: as shown, negative, greyed.
  void SetColours(const QColor& text, const QColor& negative, const QColor& greyed);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  double Value(const QModelIndex& index) const;

  std::vector<plan::ProjectionYear> years_;
  bool greyed_ = false;
  QColor text_;
  QColor negative_;
  QColor greyed_text_;
};

}  // namespace ui
