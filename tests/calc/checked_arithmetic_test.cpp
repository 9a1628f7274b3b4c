#include "calc/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace plan {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

std::optional<FailureKind> FailureOf(const std::function<double()>& operation) {
  try {
    operation();
  } catch (const ArithmeticError& error) {
    return error.kind();
  }
  return std::nullopt;
}

// The plain results are the worked example's business; here only the edge
// cases that are no failure although they look like one.
TEST(CheckedArithmetic, EdgeCasesThatAreNoFailure) {
  EXPECT_EQ(Power(-2, 3), -8);  // a negative base with a whole exponent is real
  EXPECT_EQ(Power(0, 0), 1);
  // Underflow is no failure: the result is the nearest double.
  EXPECT_EQ(Multiply(1e-300, 1e-300), 0.0);
  EXPECT_EQ(Divide(0, 5), 0.0);
  EXPECT_EQ(Add(kMax, -kMax), 0.0);
}

TEST(CheckedArithmetic, FailuresAreNamed) {
  EXPECT_EQ(FailureOf([] { return Divide(1, 0); }), FailureKind::DivisionByZero);
  EXPECT_EQ(FailureOf([] { return Divide(-1, -0.0); }), FailureKind::DivisionByZero);
  EXPECT_EQ(FailureOf([] { return Divide(0, 0); }), FailureKind::InvalidOperation);
  EXPECT_EQ(FailureOf([] { return Power(-1, 0.5); }), FailureKind::InvalidOperation);
  EXPECT_EQ(FailureOf([] { return Power(0, -1); }), FailureKind::DivisionByZero);
  EXPECT_EQ(FailureOf([] { return Add(kMax, kMax); }), FailureKind::Overflow);
  EXPECT_EQ(FailureOf([] { return Subtract(-kMax, kMax); }), FailureKind::Overflow);
  EXPECT_EQ(FailureOf([] { return Multiply(kMax, 2); }), FailureKind::Overflow);
  EXPECT_EQ(FailureOf([] { return Divide(kMax, 0.5); }), FailureKind::Overflow);
  EXPECT_EQ(FailureOf([] { return Power(10, 400); }), FailureKind::Overflow);
}

}  // namespace
}  // namespace plan
