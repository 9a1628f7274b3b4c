// The window 「長期収支」 beside a bare main window, following the worked
// example, for the tests that read it as a screen reader does before the
// plan window opens it itself. It loads the chart module as the program
// does, from its folder.

#include <QApplication>
#include <QMainWindow>

#include "ui/accessible_roles.h"
#include "ui/projection_window.h"
#include "worked_example.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::InstallAccessibleRoles();
  QMainWindow main_window;
  main_window.setWindowTitle("main");
  main_window.resize(400, 300);
  main_window.show();
  auto* projection = new ui::ProjectionWindow(&main_window);
  const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
  projection->Follow(&sheet, false);
  projection->OpenBeside(main_window);
  return QApplication::exec();
}
