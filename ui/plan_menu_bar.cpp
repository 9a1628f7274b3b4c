/*
 * Builds the window's menu bar by sorting ready-made commands into file, edit, view and help
 * menus, with separators between the groups of the file menu.
 */
#include "plan_menu_bar.h"

#include <QMenuBar>

#include "text_conversion.h"
#include "wording/document_text.h"

namespace ui {

// The bar is the window's child and is deleted with it. The menus only show the actions and do not
// take ownership of them.
QMenuBar* MakePlanMenuBar(QWidget& window, const PlanMenuCommands& commands) {
  auto* bar = new QMenuBar(&window);
  bar->setObjectName("MenuBar");
  QMenu* file = bar->addMenu(ToQString(plan::kFileMenu));
  file->addActions({commands.new_plan, commands.open, commands.save, commands.save_as});
  file->addSeparator();
  file->addAction(commands.plan_name);
  file->addSeparator();
  file->addActions({commands.print, commands.save_pdf, commands.save_workbook});
  file->addSeparator();
  file->addAction(commands.quit);
  QMenu* edit = bar->addMenu(ToQString(plan::kEditMenu));
  edit->addAction(commands.copy_plan);
  QMenu* view = bar->addMenu(ToQString(plan::kViewMenu));
  view->addAction(commands.show_indicators);
  QMenu* help = bar->addMenu(ToQString(plan::kHelpMenu));
  help->addActions({commands.help, commands.about});
  return bar;
}

}  // namespace ui
