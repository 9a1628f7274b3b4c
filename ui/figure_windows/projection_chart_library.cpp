#include "ui/figure_windows/projection_chart_library.h"

#include "ui/widgets/program_module.h"

namespace ui {
namespace {

// A chart maker of the module, by its name; PROJECTION_CHART_MODULE is the
// module's path from the program's folder.
void* Entry(const char* symbol) { return ProgramModuleFunction(PROJECTION_CHART_MODULE, symbol); }

}  // namespace

ProjectionChart* NewProjectionChart(QWidget* parent) {
  using Make = ProjectionChart* (*)(QWidget*);
  static const auto make = reinterpret_cast<Make>(Entry(kMakeProjectionChartSymbol));
  return make != nullptr ? make(parent) : nullptr;
}

EstateChart* NewEstateChart(QWidget* parent) {
  using Make = EstateChart* (*)(QWidget*);
  static const auto make = reinterpret_cast<Make>(Entry(kMakeEstateChartSymbol));
  return make != nullptr ? make(parent) : nullptr;
}

ComparisonChart* NewComparisonChart(QWidget* parent) {
  using Make = ComparisonChart* (*)(QWidget*);
  static const auto make = reinterpret_cast<Make>(Entry(kMakeComparisonChartSymbol));
  return make != nullptr ? make(parent) : nullptr;
}

}  // namespace ui
