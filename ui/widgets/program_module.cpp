#include "ui/widgets/program_module.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

namespace ui {

void* ProgramModuleFunction(const char* module_path, const char* symbol) {
  if (void* linked = dlsym(RTLD_DEFAULT, symbol)) return linked;
  const QString path =
      QCoreApplication::applicationDirPath() + '/' + QFile::decodeName(module_path);
  // Opened again, a module already loaded is the same one: never unloaded,
  // never loaded twice.
  void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  return module != nullptr ? dlsym(module, symbol) : nullptr;
}

}  // namespace ui
