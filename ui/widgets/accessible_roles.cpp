#include "ui/widgets/accessible_roles.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>

#include "ui/widgets/box_label.h"
#include "ui/widgets/check_command_accessible.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/separator_line.h"
#include "ui/widgets/sheet_blocks.h"
#include "ui/widgets/status_announcement.h"

namespace ui {
namespace {

// The property a widget read as a window carries.
constexpr char kReadAsWindow[] = "readAsWindow";

// Qt makes the interface at the first query and returns the same one afterwards, so callers
// neither own nor delete it.
QAccessibleInterface* Interface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The figure table a figure is a cell of, if any.
FigureTable* TableOf(const QWidget* figure) {
  // Being a child of the table is not enough: a negative column from PlaceOf means that the widget
  // is not one of its cells.
  auto* table = qobject_cast<FigureTable*>(figure->parentWidget());
  return table != nullptr && table->PlaceOf(figure).x() >= 0 ? table : nullptr;
}

// A figure of the plan as a reader reads it: its caption as the name, its
// figure as the text, its state (left from an earlier calculation, say) or
// what it means as the description; in a figure table, a cell with its row
// and column headers. It takes the focus only when the keyboard brings it
// there, and cannot be edited.
class FigureAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleTableCellInterface {
 public:
  explicit FigureAccessible(QLabel* label) : QAccessibleWidget(label) {}

  // Asked each time: the interface may be made before the figure joins its
  // table.
  QAccessible::Role role() const override {
    return Table() != nullptr ? QAccessible::Cell : QAccessible::StaticText;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->accessibleName();
    if (kind == QAccessible::Value) return Figure();
    // A figure that is not a FigureBox has no description of its own and falls through to Qt's.
    if (auto* box = qobject_cast<FigureBox*>(widget()); box && kind == QAccessible::Description) {
      return box->Description();
    }
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Qt turns the void pointer straight back into the interface it asked for. With several bases,
    // each may start at a different address, so the cast to the right one has to come before the
    // conversion to void.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Offered only while the figure has a table: the header and index methods below use Table()
    // without a check for null and rely on this one.
    if (type == QAccessible::TableCellInterface && Table() != nullptr) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // The figure as read-only text, without a caret or a selection.
  QString text(int start, int end) const override { return Figure().mid(start, end - start); }
  // Counted in QString's UTF-16 units, as the range above is, whose end is exclusive: for "12,345"
  // the count is 6, and text(0, 2) gives "12".
  int characterCount() const override { return static_cast<int>(Figure().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The caller reads both ends back, so they are set even with no attributes to report: an empty
  // run at the offset.
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // Its place in its table; never selected.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return {Interface(Table()->ColumnHeader(columnIndex()))};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    return {Interface(Table()->RowHeader(rowIndex()))};
  }
  // PlaceOf gives the column as x and the row as y: x 2 and y 5 are column 2 of row 5.
  int columnIndex() const override { return Table()->PlaceOf(widget()).x(); }
  int rowIndex() const override { return Table()->PlaceOf(widget()).y(); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return Interface(Table()); }

 private:
  // The cast holds because the constructor takes nothing but a QLabel.
  QString Figure() const { return static_cast<QLabel*>(widget())->text(); }
  FigureTable* Table() const { return TableOf(widget()); }
};

// A figure table: rows and columns of figures, each with its headers;
// nothing in it is selected.
class FigureTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit FigureTableAccessible(FigureTable* table)
      : QAccessibleWidget(table, QAccessible::Table) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Row first, then column, as Qt passes them. Cell decides whether there is a figure at that
  // place, and its null is passed on without asking Qt for an interface.
  QAccessibleInterface* cellAt(int row, int column) const override {
    FigureBox* cell = Table()->Cell(row, column);
    return cell != nullptr ? Interface(cell) : nullptr;
  }
  int columnCount() const override { return Table()->Columns(); }
  int rowCount() const override { return Table()->Rows(); }
  QString columnDescription(int column) const override {
    // The range is checked before the header is fetched and used: with 3 columns, 0 to 2 have a
    // description, while -1 and 3 give an empty one.
    return column >= 0 && column < columnCount() ? Table()->ColumnHeader(column)->text()
                                                 : QString();
  }
  QString rowDescription(int row) const override {
    return row >= 0 && row < rowCount() ? Table()->RowHeader(row)->text() : QString();
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Counts, cells and captions are fetched from the table at each call, so a change leaves nothing
  // here to bring up to date.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  FigureTable* Table() const { return static_cast<FigureTable*>(widget()); }
};

// A caption of a figure table's row or column.
class TableHeaderAccessible : public QAccessibleWidget {
 public:
  explicit TableHeaderAccessible(QLabel* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    // RoleOf makes this interface for labels whose parent is a FigureTable, and the unchecked cast
    // depends on the label staying there.
    const auto* table = static_cast<const FigureTable*>(widget()->parentWidget());
    // Found by comparing pointers with each row's header; a label that matches none of them is
    // taken for a column's.
    for (int row = 0; row < table->Rows(); ++row) {
      if (table->RowHeader(row) == widget()) return QAccessible::RowHeader;
    }
    return QAccessible::ColumnHeader;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

// The status line read out when it changes.
class NotificationAccessible : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    // The message itself is the name, so a reader gets the text that the line shows at that
    // moment.
    if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* RoleOf(const QString&, QObject* object) {
  if (object->isWidgetType() && object->property(kReadAsWindow).toBool()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (auto* line = qobject_cast<SeparatorLine*>(object)) {
    return new QAccessibleWidget(line, QAccessible::Separator);
  }
  if (auto* box = qobject_cast<BoxLabel*>(object); box != nullptr && box->IsFigure()) {
    return new FigureAccessible(box);
  }
  if (auto* block = qobject_cast<SheetBlock*>(object)) {
    return new QAccessibleWidget(block, QAccessible::Grouping);
  }
  if (auto* status = qobject_cast<StatusAnnouncement*>(object)) {
    return new NotificationAccessible(status);
  }
  if (auto* table = qobject_cast<FigureTable*>(object)) return new FigureTableAccessible(table);
  // A command that is on or off, asked for as a menu shows it.
  if (auto* command = qobject_cast<QAction*>(object); command != nullptr && command->isCheckable())
    return NewCheckCommandAccessible(*command);
  if (auto* label = qobject_cast<QLabel*>(object);
      label != nullptr && qobject_cast<FigureTable*>(label->parentWidget()) != nullptr) {
    return new TableHeaderAccessible(label);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  // The initialiser of a local static runs once, so later calls install nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(RoleOf);
    return true;
  }();
  (void)installed;
}

void ReadAsWindow(QWidget& window) { window.setProperty(kReadAsWindow, true); }

}  // namespace ui
