#pragma once

#include <QString>

class QWidget;

namespace ui {

// What a save dialog asks for: its title, the path it suggests (folder and
// name), the file type's filter ("PDF (*.pdf)") and the suffix that type's
// files end in ("pdf").
struct SaveDialogRequest {
  QString title;
  QString suggested_path;
  QString filter;
  QString suffix;
};

// Where a plan's files are offered when nothing says otherwise: the
// documents folder, or the home folder where there is no documents folder,
// as an absolute path.
QString DefaultFolder();

// Asks where to save; the chosen path, or empty when the user cancelled.
// The dialog itself adds the suffix to a name typed without one, so its own
// question before replacing a file covers the name really written: 「report」
// typed beside report.pdf asks before report.pdf is replaced. A name that
// is a link asks instead before the file it leads to is replaced, naming
// that file. Every save command goes through here. A suggested folder that does not exist gives
// way to DefaultFolder().
QString AskWhereToSave(QWidget* parent, const SaveDialogRequest& request);

}  // namespace ui
