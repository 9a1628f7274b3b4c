#pragma once

#include <optional>

namespace plan {

// What a number typed beside the sheet may be (an assumption of the
// projection, a figure of the estate): between two bounds, each of which is
// either allowed or only approached, and perhaps a whole number.
struct NumberRange {
  std::optional<double> lowest;  // none: any negative number
  bool lowest_allowed = true;
  std::optional<double> highest;  // none: any positive number
  bool highest_allowed = true;
  bool whole = false;

  bool Contains(double value) const;
};

}  // namespace plan
