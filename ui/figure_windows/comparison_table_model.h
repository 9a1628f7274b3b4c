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

  // The plans' titles in their order, the first the reference, and the
  // rows drawn up from them. notes says, a note a plan, where its column comes
  // from (empty for none): its header's tooltip after the title, and what
  // a screen reader hears as the header's description.
  // What changed: the whole table, or the cells and the headers named.
  struct Change {
    bool reset = false;
    std::vector<QModelIndex> cells;
    std::vector<int> headers;  // the columns whose header changed
  };
  // rows: the comparison's rows of those plans (ComparisonRows).
  Change SetPlans(const std::vector<std::string>& titles, std::vector<plan::ComparisonRow> rows,
                  const QStringList& notes = {});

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
