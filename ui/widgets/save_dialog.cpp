#include "ui/widgets/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>

#include "plan_io/atomic_file.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {
namespace {

// Qt's own question before replacing a file names the name chosen, and a
// link is not what a save replaces: the file it leads to is, wherever that
// is. For a link this dialog asks its own question, naming that file, and
// only then lets the dialog take the name without Qt's question.
class SaveFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList chosen = selectedFiles();
    const std::optional<std::string> behind =
        chosen.isEmpty() ? std::nullopt : plan::FileBehindLink(ToFileSystemPath(chosen.front()));
    // A link to a folder opens the folder, as the dialog does for a folder.
    if (!behind || QFileInfo(chosen.front()).isDir()) {
      QFileDialog::accept();
      return;
    }
    if (!ReplaceLinkedFile(QFileInfo(chosen.front()).fileName(), *behind)) return;
    setOption(QFileDialog::DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(QFileDialog::DontConfirmOverwrite, false);
  }

 private:
  // Asked as Qt asks of a file, with the same answers; the names are data,
  // shown as plain text.
  bool ReplaceLinkedFile(const QString& link_name, const std::string& file_path) {
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         ToQString(plan::ReplaceLinkedFileQuestion(ToUtf8(link_name), file_path)),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    question.setTextFormat(Qt::PlainText);
    for (QLabel* label : question.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    return question.exec() == QMessageBox::Yes;
  }
};

}  // namespace

QString DefaultFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
    return QFileInfo(documents).absoluteFilePath();
  }
  const QString home = QDir::homePath();
  return QFileInfo(home).isDir() ? QFileInfo(home).absoluteFilePath() : QDir::rootPath();
}

QString AskWhereToSave(QWidget* parent, const SaveDialogRequest& request) {
  SaveFileDialog dialog(parent, request.title);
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
