#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "ui/outputs/print_request.h"

class QWidget;

namespace ui {

class OwnMessages;

// What a window's commands that take its contents out share: printing
// after a preview and saving as a file, each failure said in the window's
// own message with its details, never passed over as a success.

// Prints after the keyboard-usable preview, on A4 landscape unless the
// user picks another; print draws where the print goes (the preview's
// pictures or the real printer) and gives the details of a failure, empty
// on success. The print dialog offers document_name for a print to a file.
// Without the printing module, the window says so.
void PrintAfterPreview(QWidget& window, OwnMessages& messages, const QString& document_name,
                       const std::function<QString(const PrintTarget&)>& print);

// A kind of file a window's contents are saved as: the dialog's title and
// filter, the suffix, and the headline of a failure.
struct SavedKind {
  std::string_view title;
  std::string_view filter;
  std::string_view suffix;
  std::string_view failed_headline;
};

// Asks where, offering the stem with the kind's suffix in folder, and
// writes the file there with save (the details of a failure, empty on
// success); nothing when the user cancels.
void SaveAsAsked(QWidget& window, OwnMessages& messages, const SavedKind& kind,
                 const QString& folder, const QString& stem,
                 const std::function<QString(const QString& path)>& save);

}  // namespace ui
