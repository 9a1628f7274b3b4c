#include "ui/figure_windows/comparison_table_model.h"

#include <QFont>

#include "ui/widgets/plain_text.h"
#include "ui/widgets/text_conversion.h"
#include "wording/comparison_window_text.h"

namespace ui {

ComparisonTableModel::ComparisonTableModel(QObject* parent) : QAbstractTableModel(parent) {}

namespace {

bool SameCell(const plan::ComparisonCell& a, const plan::ComparisonCell& b) {
  return a.text == b.text && a.reason == b.reason && a.differs == b.differs &&
         a.difference == b.difference;
}

}  // namespace

ComparisonTableModel::Change ComparisonTableModel::SetPlans(
    const std::vector<std::string>& plan_titles, std::vector<plan::ComparisonRow> rows,
    const QStringList& notes) {
  QStringList titles;
  for (const std::string& title : plan_titles) titles.append(ToQString(title));
  QStringList padded = notes;
  while (padded.size() < titles.size()) padded.append(QString());
  // The same plans in the same places: only the cells that changed are
  // told of, so that a view repaints those alone and keeps its current
  // cell; any other change starts the table anew.
  Change change;
  if (titles.size() != titles_.size() || rows.size() != rows_.size()) {
    beginResetModel();
    titles_ = std::move(titles);
    notes_ = std::move(padded);
    rows_ = std::move(rows);
    endResetModel();
    change.reset = true;
    return change;
  }
  for (qsizetype c = 0; c < titles.size(); ++c) {
    if (titles[c] != titles_[c] || padded[c] != notes_[c])
      change.headers.push_back(static_cast<int>(c));
  }
  for (std::size_t c = 0; c < static_cast<std::size_t>(titles.size()); ++c) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (!SameCell(rows_[r].cells[c], rows[r].cells[c]))
        change.cells.push_back(index(static_cast<int>(r), static_cast<int>(c)));
    }
  }
  bool captions_changed = false;
  for (std::size_t r = 0; r < rows.size(); ++r)
    captions_changed = captions_changed || rows[r].caption != rows_[r].caption;
  titles_ = std::move(titles);
  notes_ = std::move(padded);
  rows_ = std::move(rows);
  for (const QModelIndex& cell : change.cells) emit dataChanged(cell, cell);
  if (!change.headers.empty())
    emit headerDataChanged(Qt::Horizontal, change.headers.front(), change.headers.back());
  if (captions_changed) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  return change;
}

int ComparisonTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ComparisonTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

const plan::ComparisonCell& ComparisonTableModel::Cell(const QModelIndex& index) const {
  return rows_[static_cast<std::size_t>(index.row())]
      .cells[static_cast<std::size_t>(index.column())];
}

QVariant ComparisonTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const plan::ComparisonCell& cell = Cell(index);
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(plan::ShownComparisonCell(cell));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole: {
      if (!cell.differs) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    // The reason may quote what was typed, which Qt would take for markup.
    case Qt::ToolTipRole:
      if (!cell.reason.empty()) return ShownLiterally(ToQString(cell.reason));
      return {};
    // A reader hears the figure alone as the cell's name, and the mark of
    // difference, with the difference, as its description: 「10（+2）」
    // read out whole is a figure in brackets, which a reader cannot tell
    // from the figure itself.
    case Qt::AccessibleTextRole:
      return ToQString(cell.text);
    case Qt::AccessibleDescriptionRole:
      if (!cell.reason.empty()) return ToQString(cell.reason);
      if (cell.differs && !cell.difference.empty())
        return ToQString(plan::DiffersFromFirstBy(cell.difference));
      if (cell.differs) return ToQString(plan::kDiffersFromFirstNote);
      return {};
    default:
      return {};
  }
}

QVariant ComparisonTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  // A plan's name whole in its header's tooltip: a long one is cut in the
  // header, whose column grows only so far. It is what was typed, which Qt
  // would take for markup.
  const bool plan_header = orientation == Qt::Horizontal && section >= 0 && section < columnCount();
  if (role == Qt::ToolTipRole && plan_header) {
    if (notes_[section].isEmpty()) return ShownLiterally(titles_[section]);
    return ShownLiterally(titles_[section] + '\n' + notes_[section]);
  }
  if (role == Qt::AccessibleDescriptionRole && plan_header) return notes_[section];
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columnCount()) return {};
    return titles_[section];
  }
  if (section < 0 || section >= rowCount()) return {};
  const plan::ComparisonRow& row = rows_[static_cast<std::size_t>(section)];
  return ToQString(plan::ComparisonRowHeader(row.block, row.caption));
}

}  // namespace ui
