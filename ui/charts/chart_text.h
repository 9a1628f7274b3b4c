#pragma once

// Inside the chart module only: how its charts take the texts they show.

#include <QString>

namespace ui {

// Qt Charts draws a legend's names and an axis' title as rich text, so a
// plan named 「<b>案</b>」 would show 案 in bold: every text the window hands a
// chart is escaped by this on its way in, and shows as it was written,
// brackets, ampersands and runs of blanks and all.
QString LiteralInChart(const QString& text);

}  // namespace ui
