#include "ui/main_window/plan_menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>

#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {
namespace {

// A command and the letter that chooses it in its menu.
struct Entry {
  QAction* action;
  char key;
};

// A menu of the bar, opened with Alt and its letter; each entry chosen with
// its own letter while the menu is open.
QMenu* AddMenu(QMenuBar& bar, std::string_view caption, char key,
               std::initializer_list<std::initializer_list<Entry>> groups) {
  QMenu* menu = bar.addMenu(ToQString(plan::WithAccessKey(caption, key)));
  for (const auto& group : groups) {
    if (!menu->isEmpty()) menu->addSeparator();
    for (const Entry& entry : group) {
      entry.action->setText(
          ToQString(plan::WithAccessKey(ToUtf8(entry.action->text()), entry.key)));
      menu->addAction(entry.action);
    }
  }
  return menu;
}

}  // namespace

QMenuBar* MakePlanMenuBar(QWidget& window, const PlanMenuCommands& commands) {
  auto* bar = new QMenuBar(&window);
  bar->setObjectName("MenuBar");
  AddMenu(*bar, plan::kFileMenu, 'F',
          {{{commands.new_plan, 'N'},
            {commands.new_window, 'W'},
            {commands.open, 'O'},
            {commands.recent_files->menuAction(), 'R'},
            {commands.save, 'S'},
            {commands.save_as, 'A'}},
           {{commands.plan_name, 'M'}},
           {{commands.print, 'P'}, {commands.save_pdf, 'D'}, {commands.save_workbook, 'E'}},
           {{commands.quit, 'X'}}});
  AddMenu(*bar, plan::kEditMenu, 'E', {{{commands.copy_plan, 'C'}}, {{commands.take_inputs, 'R'}}});
  AddMenu(*bar, plan::kViewMenu, 'V',
          {{{commands.show_indicators, 'I'},
            {commands.show_projection, 'L'},
            {commands.show_estate, 'J'},
            {commands.show_comparison, 'K'}},
           {{commands.readable_colours, 'C'}}});
  AddMenu(*bar, plan::kHelpMenu, 'H', {{{commands.help, 'H'}, {commands.about, 'A'}}});
  // F10 opens the menu bar's first menu, as on most desktops; the arrow
  // keys go on from there.
  auto* open_menus = new QAction(bar);
  open_menus->setShortcut(QKeySequence(Qt::Key_F10));
  window.addAction(open_menus);
  QObject::connect(open_menus, &QAction::triggered, bar,
                   [bar] { bar->setActiveAction(bar->actions().value(0)); });
  return bar;
}

}  // namespace ui
