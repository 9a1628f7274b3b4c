/*
 * Presents a menu's QAction to accessibility clients as a check box that can be toggled. Nothing
 * is cached: text, place and state are read from the action and its menu at each call, and the
 * menu is looked up anew through the action's associated objects. A toggle request goes back to
 * the action as a trigger.
 */
#include "ui/widgets/check_command_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace ui {
namespace {

// The caption as read: the access key's & taken out, && read as one &.
QString WithoutAccessKey(const QString& caption) {
  QString read;
  read.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the & and takes the next character unexamined, so "&Save" gives "Save" and "A && B"
    // gives "A & B"; a lone & at the end stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    read.append(caption[i]);
  }
  return read;
}

class CheckCommandAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit CheckCommandAccessible(QAction& command) : command_(&command) {}

  // Either can go during this object's life: the QPointer clears when the action is deleted, and
  // Menu() finds nothing once the action has left its menus. window, rect and state use the menu
  // unchecked, so they need this to hold first.
  bool isValid() const override { return command_ != nullptr && Menu() != nullptr; }
  QObject* object() const override { return command_; }
  QWindow* window() const override { return Menu()->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Menu());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return WithoutAccessKey(command_->text());
      case QAccessible::Accelerator:
        return command_->shortcut().toString(QKeySequence::NativeText);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QMenu* menu = Menu();
    // actionGeometry is in the menu's coordinates, while accessibility clients expect the
    // screen's.
    const QRect place = menu->actionGeometry(command_);
    return {menu->mapToGlobal(place.topLeft()), place.size()};
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    const QMenu* menu = Menu();
    QAccessible::State state;
    state.invisible = !menu->isVisible() || !command_->isVisible();
    // An action is no widget and cannot hold the focus; being the menu's active item stands for
    // it.
    state.focused = menu->activeAction() == command_;
    state.disabled = !command_->isEnabled();
    state.checkable = true;
    state.checked = command_->isChecked();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters because the result is a void pointer: the action interface is the second
    // base, and its address within the object can differ from this.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // Chosen as in its menu: the mark set or taken off.
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    if (name == toggleAction() && command_->isEnabled()) command_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The menu the command is in.
  QMenu* Menu() const {
    if (command_ == nullptr) return nullptr;
    // The associated objects may include other widgets showing the action, such as a tool bar; the
    // first menu among them is taken.
    for (QObject* shown_in : command_->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(shown_in)) return menu;
    }
    return nullptr;
  }

  QPointer<QAction> command_;
};

}  // namespace

// The new object only watches the command and does not own it.
QAccessibleInterface* NewCheckCommandAccessible(QAction& command) {
  return new CheckCommandAccessible(command);
}

}  // namespace ui
