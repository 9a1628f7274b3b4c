#pragma once

#include "ui/outputs/print_request.h"

class QPrinter;

namespace ui {

// Where a print on the printer goes (in the printing module, and for the
// tests that print): a PDF file only for a real print to a file, not for
// the preview drawing through the same printer.
PrintTarget TargetOf(QPrinter& printer);

}  // namespace ui
