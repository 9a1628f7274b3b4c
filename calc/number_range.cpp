/*
 * Checks a value against each rule in turn: with 0 barred and 100 allowed, 0 fails and 100 passes.
 */
#include "number_range.h"

#include <cmath>

namespace plan {

bool NumberRange::Contains(double value) const {
  if (whole && std::floor(value) != value) return false;
  if (lowest && (lowest_allowed ? value < *lowest : value <= *lowest)) return false;
  if (highest && (highest_allowed ? value > *highest : value >= *highest)) return false;
  return true;
}

}  // namespace plan
