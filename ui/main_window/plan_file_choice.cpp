/*
 * Sets up the dialog that chooses a plan file to read: its filter and the folder it starts in.
 */
#include "ui/main_window/plan_file_choice.h"

#include <QFileDialog>
#include <QFileInfo>

#include "project_identity.h"
#include "ui/widgets/plan_settings.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {

QString PlanFileFilter() {
  return ToQString(plan::kPlanFileKind) + " (*." + project::kPlanFileSuffix + ")";
}

QString ChoosePlanFileToRead(QWidget& over, std::string_view title,
                             const QString& fallback_folder) {
  const QString last =
      FromFileSystemPath(PlanSettings().Value(kLastPlanFolderKey).toByteArray().toStdString());
  // The folder kept may have been removed since, so it counts only while it is still a directory.
  const QString folder = !last.isEmpty() && QFileInfo(last).isDir() ? last : fallback_folder;
  return QFileDialog::getOpenFileName(&over, ToQString(title), folder, PlanFileFilter());
}

}  // namespace ui
