#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "ui/outputs/xlsx_workbook.h"

namespace ui {

// How a workbook becomes a file, whatever worksheets it holds: the plan's
// own workbook and the comparison of plans alike.

// Adds the workbook's worksheets, in order.
using WorksheetsWriter = std::function<void(XlsxWorkbook&)>;

// The workbook's bytes, made in a private temporary folder named after the
// program and the process; nothing when they could not be made.
std::optional<QByteArray> WorkbookBytes(const WorksheetsWriter& write);

// Writes the workbook at path, whole or not at all, an existing file left as
// it was on failure. Returns the details of the message on failure (the
// path, why, what became of the old file), empty on success.
QString SaveWorkbook(const QString& path, const WorksheetsWriter& write);

// Removes the temporary folders that runs of the program which ended
// without cleaning up (killed while making a workbook) left in the
// temporary folder. A folder of a process still running is left alone.
void RemoveWorkbookFoldersOfEndedRuns();

}  // namespace ui
