#pragma once

#include <array>
#include <span>

#include "calculate_plan.h"
#include "checked_arithmetic.h"
#include "failure_kind.h"
#include "number_text.h"
#include "plan_fields.h"
#include "plan_sheet.h"

namespace plan {

// Thrown by a formula's read of a field whose text is not a number.
struct UnreadableField {
  FieldRef field;
  FailureKind kind;
};

// Thrown by an operation that failed because of an input field's value.
struct CausedFailure {
  FailureKind kind;
  FieldRef cause;
};

// What a formula sees of the sheet: every read is a fresh read of the
// current text, so a step reads what earlier steps wrote. A step over the
// rows of the table runs its formula once a row.
class Operands {
 public:
  Operands(const PlanSheet& sheet, int row) : sheet_(sheet), row_(row) {}

  // T(i): Text1(i) as a number.
  double T(int index) const {
    return Number(ParseNumber(sheet_.InputText(index)), {FieldArray::Text1, index});
  }

  // L(i): Lbl(i) as a number; a digitless pattern text ("." or "-.", a value
  // that rounded to zero) reads as zero.
  double L(int index) const {
    return Number(ParseResultNumber(sheet_.ResultText(index)), {FieldArray::Lbl, index});
  }

  // operation(a, b), whose overflow is the fault of the input Text1(input):
  // the rate or the loan period that makes the power of the annuity formula
  // overflow.
  double OverflowBlamedOn(int input, double (*operation)(double, double), double a,
                          double b) const {
    try {
      return operation(a, b);
    } catch (const ArithmeticError& error) {
      if (error.kind() != FailureKind::Overflow) throw;
      throw CausedFailure{error.kind(), {FieldArray::Text1, input}};
    }
  }

  // The row of the table, 0 to 5, that the formula is computing.
  int row() const { return row_; }

 private:
  static double Number(const ParsedNumber& parsed, FieldRef source) {
    if (!parsed.ok()) throw UnreadableField{source, *parsed.failure};
    return parsed.value;
  }

  const PlanSheet& sheet_;
  int row_;
};

// How a step writes its value: GeneralNumberText, PatternText with 0 or 1
// decimals, or the text of another field copied unchanged.
enum class TextForm { General, Pattern0, Pattern1, Copy };

// A formula reads its operands one statement at a time, so that the order
// of the reads (which decides the field a failure names) is the order in
// which the brackets evaluate, innermost first.
using Formula = double (*)(const Operands&);

// The input fields whose zero value makes a division of the step fail
// (division by zero, or 0 / 0): the first of them that reads as zero is
// named as the cause. 0 is none.
using ZeroCauses = std::array<int, 2>;

struct PlanStep {
  int first_field;  // the Lbl index written first
  int field_count;  // 1, or one field a row of the table
  TextForm form;
  Formula formula;     // none for a copy
  FieldRef copy_from;  // for a copy
  ZeroCauses zero_causes;
};

// The steps of the plan in the order they run; step n is element n - 1.
std::span<const PlanStep> PlanSteps();

}  // namespace plan
