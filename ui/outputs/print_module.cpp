// The printing module: Qt's printer and print preview, loaded the first time
// a preview opens.

#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/outputs/print_request.h"
#include "ui/outputs/printer_target.h"

namespace ui {

__attribute__((visibility("default"))) PrintTarget TargetOf(QPrinter& printer) {
  const bool to_file = printer.outputFormat() == QPrinter::PdfFormat &&
                       !printer.outputFileName().isEmpty() &&
                       printer.paintEngine()->type() != QPaintEngine::Picture;
  return {printer, to_file ? printer.outputFileName() : QString(), printer.pageLayout()};
}

}  // namespace ui

extern "C" __attribute__((visibility("default"))) QDialog* MakePrintPreview(
    QWidget* parent, const ui::PrintRequest* request) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageLayout(request->layout);
  printer->setDocName(request->document_name);
  auto* preview = new QPrintPreviewDialog(printer, parent);
  // The dialog does not own its printer.
  QObject::connect(preview, &QObject::destroyed, [printer] { delete printer; });
  const auto paint = request->paint;
  QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                   [paint](QPrinter* target) { paint(ui::TargetOf(*target)); });
  return preview;
}
