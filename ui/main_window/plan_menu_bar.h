#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

// The commands of the menu bar, each an action that other menus (the
// context menu) and shortcuts share.
struct PlanMenuCommands {
  QAction* new_plan;
  QAction* new_window;
  QAction* open;
  QMenu* recent_files;
  QAction* save;
  QAction* save_as;
  QAction* plan_name;
  QAction* print;
  QAction* save_pdf;
  QAction* save_workbook;
  QAction* quit;
  QAction* copy_plan;
  QAction* take_inputs;
  QAction* show_indicators;
  QAction* show_projection;
  QAction* show_estate;
  QAction* show_comparison;
  QAction* readable_colours;
  QAction* help;
  QAction* about;
};

// The menu bar people look for: 「ファイル」, 「編集」, 「表示」 and 「ヘルプ」.
QMenuBar* MakePlanMenuBar(QWidget& window, const PlanMenuCommands& commands);

}  // namespace ui
