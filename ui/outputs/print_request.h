#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace ui {

// Printing is a module of its own, the one part linked to Qt Print Support,
// loaded when the first print preview opens: linked at start, it would
// delay the plan window's first frame. The program hands it what a print
// is made of and sees no printer.

// Where a print goes: the printer's device, and, when the print dialog
// prints to a PDF file, that file and the printer's page layout (never for
// the preview, which draws through the same printer into pictures).
struct PrintTarget {
  QPagedPaintDevice& device;
  QString pdf_file;
  QPageLayout layout;
};

// What a preview prints: the name the print dialog offers for a print to a
// file, the page layout it starts with, and what draws the pages where the
// print goes (the preview's pictures, then the printer).
struct PrintRequest {
  QString document_name;
  QPageLayout layout;
  std::function<void(const PrintTarget&)> paint;
};

// Qt's print preview of the request, a child of parent, with a printer of
// its own that goes with it; null when the printing module cannot be
// loaded.
QDialog* NewPrintPreview(QWidget& parent, const PrintRequest& request);

}  // namespace ui

// The module's maker of the preview, by its name.
extern "C" QDialog* MakePrintPreview(QWidget* parent, const ui::PrintRequest* request);
inline constexpr char kMakePrintPreviewSymbol[] = "MakePrintPreview";
