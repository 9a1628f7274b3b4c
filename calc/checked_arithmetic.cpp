/*
 * Computes in ordinary double arithmetic and lets Checked turn a NaN or an infinity into an
 * exception, after Divide and Power have picked out the zero cases.
 */
#include "checked_arithmetic.h"

#include <cmath>

namespace plan {
namespace {

double Checked(double result) {
  if (std::isnan(result)) throw ArithmeticError(FailureKind::InvalidOperation);
  if (std::isinf(result)) throw ArithmeticError(FailureKind::Overflow);
  return result;
}

}  // namespace

ArithmeticError::ArithmeticError(FailureKind kind)
    : std::runtime_error("arithmetic failure"), kind_(kind) {}

double Add(double a, double b) { return Checked(a + b); }

double Subtract(double a, double b) { return Checked(a - b); }

double Multiply(double a, double b) { return Checked(a * b); }

double Divide(double dividend, double divisor) {
  // Tested beforehand because 5 / 0 gives an infinity, which Checked would report as an overflow.
  if (divisor == 0.0) {
    throw ArithmeticError(dividend == 0.0 ? FailureKind::InvalidOperation
                                          : FailureKind::DivisionByZero);
  }
  return Checked(dividend / divisor);
}

double Power(double base, double exponent) {
  // Zero to a negative power is a pole: a division by zero, not an overflow.
  if (base == 0.0 && exponent < 0.0) throw ArithmeticError(FailureKind::DivisionByZero);
  // A negative base with a fractional exponent, as in Power(-8, 0.5), gives NaN and so an invalid
  // operation.
  return Checked(std::pow(base, exponent));
}

}  // namespace plan
