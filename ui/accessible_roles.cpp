#include "accessible_roles.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "box_label.h"
#include "form1.h"
#include "indicators_window.h"
#include "separator_line.h"
#include "sheet_blocks.h"
#include "status_announcement.h"

namespace ui {
namespace {

// A figure of the plan as a reader reads it: its caption as the name, its
// figure as the text, its state (left from an earlier calculation, say) as
// the description. It takes the focus only when the keyboard brings it
// there, and cannot be edited.
class FigureAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit FigureAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->accessibleName();
    if (kind == QAccessible::Value) return Figure();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The figure as read-only text, without a caret or a selection.
  QString text(int start, int end) const override { return Figure().mid(start, end - start); }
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
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString Figure() const { return static_cast<QLabel*>(widget())->text(); }
};

// The status line read out when it changes.
class NotificationAccessible : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* RoleOf(const QString&, QObject* object) {
  if (auto* window = qobject_cast<Form1*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* indicators = qobject_cast<IndicatorsWindow*>(object)) {
    return new QAccessibleWidget(indicators, QAccessible::Window);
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
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(RoleOf);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
