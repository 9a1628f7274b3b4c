// A window beside a bare main window, following the worked example, for
// the tests that read it as a screen reader does: 「長期収支」, or with the
// argument "estate" 「相続税の試算」 with other assets of 20000. It loads
// the chart module as the program does, from its folder.

#include <QApplication>
#include <QMainWindow>
#include <cstring>

#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/widgets/accessible_roles.h"
#include "worked_example.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ui::InstallAccessibleRoles();
  QMainWindow main_window;
  main_window.setWindowTitle("main");
  main_window.resize(400, 300);
  main_window.show();
  const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
  if (argc > 1 && std::strcmp(argv[1], "estate") == 0) {
    auto* estate = new ui::EstateWindow(&main_window);
    plan::EstateInputTexts inputs = plan::DefaultEstateInputTexts();
    inputs[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] = "20000";
    estate->SetInputs(inputs);
    estate->Follow(&sheet, ui::PlanResults::kCurrent);
    estate->OpenBeside(main_window);
  } else {
    auto* projection = new ui::ProjectionWindow(&main_window);
    projection->Follow(&sheet, ui::PlanResults::kCurrent);
    projection->OpenBeside(main_window);
  }
  return QApplication::exec();
}
