#pragma once

namespace ui {

// A function of one of the program's modules (the charts, printing), by its
// symbol: from the program itself when it was linked with the module (the
// tests), else from the module, opened from its path relative to the
// program's folder (the same in the build folder as where it is installed)
// and kept for the rest of the run. Null when neither has it.
void* ProgramModuleFunction(const char* module_path, const char* symbol);

}  // namespace ui
