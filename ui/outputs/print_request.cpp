#include "ui/outputs/print_request.h"

#include "ui/widgets/program_module.h"

namespace ui {

QDialog* NewPrintPreview(QWidget& parent, const PrintRequest& request) {
  using Make = QDialog* (*)(QWidget*, const PrintRequest*);
  // PRINT_MODULE is the module's path from the program's folder.
  static const auto make =
      reinterpret_cast<Make>(ProgramModuleFunction(PRINT_MODULE, kMakePrintPreviewSymbol));
  return make != nullptr ? make(&parent, &request) : nullptr;
}

}  // namespace ui
