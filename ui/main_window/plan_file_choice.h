#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace ui {

// The plan files in the open and save dialogs: 「収支計画 (*.aplan)」.
QString PlanFileFilter();

// What the settings keep of the folder a plan was last opened or saved in,
// as the file system's bytes.
inline constexpr auto kLastPlanFolderKey = "Files/LastFolder";

// Asks for a plan file to read, titled title, over the window: a dialog of
// the plan files that starts where the last plan was opened or saved (in
// this window or another), else in fallback_folder. The path chosen, empty
// when none was.
QString ChoosePlanFileToRead(QWidget& over, std::string_view title, const QString& fallback_folder);

}  // namespace ui
