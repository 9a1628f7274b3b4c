#include "ui/widgets/read_only_table.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <optional>

#include "ui/widgets/table_colours.h"
#include "ui/widgets/viewport_focus_ring.h"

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

// Draws each cell in the table's colours (ui/table_colours), worked out
// again when its palette changes. The style marks the cell the keyboard is
// on by a tint too faint to find; here a ring inside its edge does.
class TableCellDelegate : public QStyledItemDelegate {
 public:
  explicit TableCellDelegate(QTableView& table) : QStyledItemDelegate(&table), table_(table) {}

  void SetLook(SheetLook look) {
    look_ = look;
    palette_key_.reset();
    table_.viewport()->update();
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const TableColours& colours = Colours();
    QStyleOptionViewItem cell(option);
    const bool current = cell.state & QStyle::State_HasFocus;
    cell.state &= ~QStyle::State_HasFocus;
    // A figure's own colour (a negative's red) comes from the model.
    cell.palette.setColor(QPalette::Text, colours.text);
    cell.palette.setColor(QPalette::Highlight, colours.selection);
    cell.palette.setColor(QPalette::HighlightedText, colours.selected_text);
    QStyledItemDelegate::paint(painter, cell, index);
    painter->save();
    // The lines between the cells, right of and under each.
    QRect inside = option.rect;
    const QColor grid = colours.grid.isValid()
                            ? colours.grid
                            : QColor::fromRgba(static_cast<QRgb>(table_.style()->styleHint(
                                  QStyle::SH_Table_GridLineColor, &option, &table_)));
    painter->setPen(grid);
    painter->drawLine(inside.topRight(), inside.bottomRight());
    painter->drawLine(inside.bottomLeft(), inside.bottomRight());
    inside.adjust(0, 0, -1, -1);
    painter->restore();
    if (current) PaintFocusRing(*painter, inside, colours.current);
  }

 private:
  const TableColours& Colours() const {
    const QPalette& palette = table_.palette();
    if (palette_key_ != palette.cacheKey()) {
      // A table no window sets the look of still follows a high-contrast
      // desktop.
      const SheetLook look = IsHighContrastPalette(palette) ? SheetLook::HighContrast : look_;
      colours_ = TableColoursOf(look, palette);
      palette_key_ = palette.cacheKey();
    }
    return colours_;
  }

  QTableView& table_;
  SheetLook look_ = SheetLook::Default;
  mutable std::optional<qint64> palette_key_;
  mutable TableColours colours_;
};

}  // namespace

void SetTableLook(QTableView& table, SheetLook look) {
  if (auto* cells = dynamic_cast<TableCellDelegate*>(table.itemDelegate())) cells->SetLook(look);
}

QTableView* NewReadOnlyTable(QAbstractItemModel& model, QWidget* parent, const QString& object_name,
                             const QString& name, const QString& description) {
  // The ring inside the viewport's edge tells a keyboard user the table
  // from a button beside it that has it; the cell the keyboard is on has a
  // ring of its own.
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
  // The cells draw the lines between them, in the look's colour.
  table->setShowGrid(false);
  table->setItemDelegate(new TableCellDelegate(*table));
  new CurrentCellOnFocus(*table);
  return table;
}

}  // namespace ui
