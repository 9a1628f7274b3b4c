#include "save_dialog.h"

#include <QFileDialog>

namespace ui {

QString AskWhereToSave(QWidget* parent, const SaveDialogRequest& request) {
  QFileDialog dialog(parent, request.title);
  // Qt's own dialog: a desktop's native one may add the suffix after its
  // question about replacing a file, or not at all.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  dialog.setDefaultSuffix(request.suffix);
  dialog.selectFile(request.suggested_path);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace ui
