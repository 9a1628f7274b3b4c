#pragma once

#include <stdexcept>

#include "failure_kind.h"

namespace plan {

// Thrown when an operation on finite operands has no finite result.
class ArithmeticError : public std::runtime_error {
 public:
  explicit ArithmeticError(FailureKind kind);
  FailureKind kind() const { return kind_; }

 private:
  FailureKind kind_;
};

// Double-precision arithmetic on finite operands whose result is tested after
// every operation: an invalid operation, a division by zero or an overflow
// throws ArithmeticError. A result too small for a double is not a failure.
double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double dividend, double divisor);
double Power(double base, double exponent);

}  // namespace plan
