#include "ui/read_only_table.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

#include "ui/viewport_focus_ring.h"

namespace ui {
namespace {

// Tells screen readers which cell the keyboard is on when it comes into the
// table. Qt says so as the current cell changes in a focused table, but a
// table entered with a current cell already set is announced as the table
// alone, and the first arrow key then moves off a cell the reader never
// named. The cell's focus follows the table's own, which Qt sends once the
// focus has moved.
class CurrentCellOnFocus : public QObject {
 public:
  explicit CurrentCellOnFocus(QTableView& table) : QObject(&table), table_(table) {
    table.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
      QTimer::singleShot(0, this, [this] { SayCurrentCell(); });
    }
    return false;
  }

 private:
  void SayCurrentCell() {
    const QModelIndex current = table_.currentIndex();
    if (!table_.hasFocus() || !current.isValid()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&table_);
    if (table == nullptr || table->tableInterface() == nullptr) return;
    QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (cell == nullptr) return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }

  QTableView& table_;
};

}  // namespace

QTableView* NewReadOnlyTable(QAbstractItemModel& model, QWidget* parent, const QString& object_name,
                             const QString& name, const QString& description) {
  // The current cell is drawn the same with the focus or without: the ring
  // tells a keyboard user the table from a button beside it that has it.
  auto* table = new WithViewportFocusRing<QTableView>(parent);
  table->setObjectName(object_name);
  table->setModel(&model);
  table->setAccessibleName(name);
  table->setAccessibleDescription(description);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  new CurrentCellOnFocus(*table);
  return table;
}

}  // namespace ui
