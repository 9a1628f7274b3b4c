#include "ui/figure_windows/projection_chart_library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

namespace ui {
namespace {

// The chart module, opened once; it stays for the rest of the run. Null
// when it cannot be found, or when the program was linked with it.
void* Module() {
  // Installed where the build puts it too: PROJECTION_CHART_MODULE is its
  // path from the program's folder.
  static void* const module = [] {
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" PROJECTION_CHART_MODULE);
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  }();
  return module;
}

// A chart maker of the module, by its name.
void* Entry(const char* symbol) {
  // Already in the program when it was linked with the module.
  if (void* linked = dlsym(RTLD_DEFAULT, symbol)) return linked;
  void* module = Module();
  return module != nullptr ? dlsym(module, symbol) : nullptr;
}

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
