#include "ui/read_only_table.h"

#include <QHeaderView>
#include <QTableView>

namespace ui {

QTableView* NewReadOnlyTable(QAbstractItemModel& model, QWidget* parent, const QString& object_name,
                             const QString& name, const QString& description) {
  auto* table = new QTableView(parent);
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
  return table;
}

}  // namespace ui
