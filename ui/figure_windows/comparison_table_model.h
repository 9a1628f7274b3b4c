#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "wording/comparison_text.h"

namespace ui {

// The comparison of plans as a table for a QTableView: a column a plan (its
// header the plan's title), a row a figure under its block and caption.
// A cell that differs from the first column is bold and, for a number,
// shows its signed difference beside the text, so that the mark is never
// colour alone; readers hear the figure alone and, as its description,
// that it differs and by how much. A cell without a figure shows
// the dash, and why, as its tooltip and its description. Screen readers
// read it as a table with its row and column headers.
class ComparisonTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ComparisonTableModel(QObject* parent);

  // The plans in their order, the first the reference: the rows are drawn
  // up again from them. notes says, a note a plan, where its column comes
  // from (empty for none): its header's tooltip after the title, and what
  // a screen reader hears as the header's description.
  // columns: each plan's, drawn up by CompareColumns.
  void SetPlans(const std::vector<plan::ComparedPlan>& plans,
                const std::vector<plan::ComparedColumn>& columns, const QStringList& notes = {});

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const plan::ComparisonCell& Cell(const QModelIndex& index) const;

  QStringList titles_;
  QStringList notes_;
  std::vector<plan::ComparisonRow> rows_;
};

}  // namespace ui
