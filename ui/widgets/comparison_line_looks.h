#pragma once

#include <QColor>
#include <QList>
#include <cstddef>

namespace ui {

// How the line of the n-th plan of a comparison is drawn, on the screen, on
// the page and in the workbook alike: colours that stay apart for readers
// who do not tell red from green (Okabe and Ito's), each with a dash
// pattern of its own as well, so that the lines stay apart in grey too.
struct ComparisonLineLook {
  QColor colour;
  QList<qreal> dashes;  // the pen's dash pattern, in line widths; empty for a solid line
};

// The look of the plan at place (0 for the first); there is one for each
// plan a comparison holds at most.
const ComparisonLineLook& ComparisonLineLookAt(std::size_t place);

}  // namespace ui
