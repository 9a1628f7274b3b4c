#include "ui/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

QString DefaultFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
    return QFileInfo(documents).absoluteFilePath();
  }
  const QString home = QDir::homePath();
  return QFileInfo(home).isDir() ? QFileInfo(home).absoluteFilePath() : QDir::rootPath();
}

QString AskWhereToSave(QWidget* parent, const SaveDialogRequest& request) {
  QFileDialog dialog(parent, request.title);
  // Qt's own dialog: a desktop's native one may add the suffix after its
  // question about replacing a file, or not at all.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  dialog.setDefaultSuffix(request.suffix);
  // The dialog takes a path in a folder that is not there as a name in the
  // working folder, and offers that doubled path: a folder gone since (or a
  // documents folder never made) gives way to the default one.
  const QFileInfo suggested(request.suggested_path);
  const QString folder =
      suggested.absoluteDir().exists() ? suggested.absolutePath() : DefaultFolder();
  dialog.setDirectory(folder);
  dialog.selectFile(QDir(folder).filePath(suggested.fileName()));
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace ui
