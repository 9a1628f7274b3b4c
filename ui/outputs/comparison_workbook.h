#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <span>

#include "wording/comparison_text.h"

namespace ui {

// The comparison of plans as an Excel workbook (.xlsx), one worksheet
// 「計画の比較」: a column for each plan headed by its title, a row for each
// row of the comparison with its block and caption, each figure a number
// cell where its text is a number, the dash of a plan without figures with
// the reason in its comment. A figure that differs from the first plan's is
// bold, and the column beside it holds the signed difference as a number.
// Below the table, a native line chart of each plan's cumulative after-tax
// cash flow over the years, over a block of number cells on the worksheet,
// each line in the colour and dash the window draws it in.
//
// The workbook's bytes, as of the date; nothing when they could not be made.
std::optional<QByteArray> ComparisonWorkbook(std::span<const plan::ComparedPlan> plans,
                                             const QDate& date);

// Writes the workbook at path, whole or not at all, an existing file left as
// it was on failure. Returns the details of the message on failure, empty on
// success.
QString SaveComparisonWorkbook(const QString& path, std::span<const plan::ComparedPlan> plans,
                               const QDate& date);

}  // namespace ui
