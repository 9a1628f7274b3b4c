/*
 * Turns a missing figure into the dash; a figure that is present but empty stays empty.
 */
#include "figure_text.h"

namespace plan {

std::string ShownFigure(const std::optional<std::string>& figure) {
  return figure ? *figure : std::string(kNoValueText);
}

}  // namespace plan
