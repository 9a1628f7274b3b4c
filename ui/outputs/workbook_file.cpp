#include "ui/outputs/workbook_file.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <limits>
#include <string>

#include "plan_io/atomic_file.h"
#include "plan_io/write_failure_text.h"
#include "project_identity.h"
#include "ui/outputs/xlsxwriter_library.h"
#include "ui/widgets/text_conversion.h"
#include "wording/save_failure.h"
#include "wording/workbook_text.h"

namespace ui {
namespace {

// 「apartment-plan-workbook-1234-」: a temporary folder of the workbook names
// the program and the process that made it, so that a folder left by a run
// that was killed is known for what it is.
QString WorkbookFolderPrefix() {
  return QString::fromUtf8(project::kProgramName) + QStringLiteral("-workbook-");
}

// The process whose workbook folder it is, from the folder's name; 0 where
// the name is no such folder's.
pid_t ProcessOfFolder(const QString& name) {
  const QString prefix = WorkbookFolderPrefix();
  if (!name.startsWith(prefix)) return 0;
  const qsizetype dash = name.indexOf('-', prefix.size());
  if (dash < 0 || name.size() - dash - 1 != 6) return 0;  // QTemporaryDir's six characters
  bool ok = false;
  const qlonglong pid = QStringView(name).mid(prefix.size(), dash - prefix.size()).toLongLong(&ok);
  if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max() ||
      name.mid(prefix.size(), dash - prefix.size()) != QString::number(pid)) {
    return 0;
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

void RemoveWorkbookFoldersOfEndedRuns() {
  const QDir temporary(QDir::tempPath());
  const QFileInfoList entries =
      temporary.entryInfoList({WorkbookFolderPrefix() + "*"},
                              QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    const pid_t pid = ProcessOfFolder(entry.fileName());
    // Only a folder of the user's own, never a link to one, and only once
    // its process is gone: a running program is still writing in its own.
    if (pid == 0 || entry.isSymLink() || entry.ownerId() != geteuid()) continue;
    if (kill(pid, 0) == 0 || errno != ESRCH) continue;
    QDir(entry.filePath()).removeRecursively();  // what is left stays for the next start
  }
}

std::optional<QByteArray> WorkbookBytes(const WorksheetsWriter& write) {
  if (LoadXlsxWriter() == nullptr) return std::nullopt;
  // A folder of our own (only the user may enter it), for the workbook and
  // the library's own temporary files; removed with everything in it.
  QTemporaryDir folder(QDir(QDir::tempPath())
                           .filePath(WorkbookFolderPrefix() +
                                     QString::number(QCoreApplication::applicationPid()) +
                                     "-XXXXXX"));
  if (!folder.isValid()) return std::nullopt;
  const QString path = folder.filePath("workbook.xlsx");
  {
    XlsxWorkbook workbook(ToUtf8(path), ToUtf8(folder.path()));
    write(workbook);
    if (!workbook.Close()) return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || bytes.size() != file.size()) return std::nullopt;
  return bytes;
}

QString SaveWorkbook(const QString& path, const WorksheetsWriter& write) {
  const std::string shown_name = ToFileSystemPath(path);
  const std::optional<QByteArray> bytes = WorkbookBytes(write);
  if (!bytes) return ToQString(plan::SaveFailureDetails(shown_name, plan::kWorkbookNotMade));
  if (const auto failure = plan::WriteFileAtomically(
          shown_name,
          std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())))) {
    return ToQString(plan::WriteFailureDetails(shown_name, *failure));
  }
  return {};
}

}  // namespace ui
