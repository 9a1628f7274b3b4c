#pragma once

namespace plan {

// Why a number could not be read or computed. Every failure of the plan
// calculation is one of these.
enum class FailureKind {
  NotANumber,        // a field's text is not a number
  DivisionByZero,    // a non-zero value divided by zero
  InvalidOperation,  // 0 / 0, or a power without a real result
  Overflow,          // beyond the range of a double
};

}  // namespace plan
