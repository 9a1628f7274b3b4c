#include "ui/projection_chart_library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

namespace ui {
namespace {

using MakeChart = ProjectionChart* (*)(QWidget*);

MakeChart Load() {
  // Already in the program when it was linked with the module.
  if (void* linked = dlsym(RTLD_DEFAULT, kMakeProjectionChartSymbol)) {
    return reinterpret_cast<MakeChart>(linked);
  }
  // Installed where the build puts it too: PROJECTION_CHART_MODULE is its
  // path from the program's folder.
  const QString path =
      QCoreApplication::applicationDirPath() + QStringLiteral("/" PROJECTION_CHART_MODULE);
  void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<MakeChart>(dlsym(module, kMakeProjectionChartSymbol));
}

}  // namespace

ProjectionChart* NewProjectionChart(QWidget* parent) {
  // Loaded once; the module stays for the rest of the run.
  static const MakeChart make = Load();
  return make != nullptr ? make(parent) : nullptr;
}

}  // namespace ui
