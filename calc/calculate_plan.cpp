#include "calculate_plan.h"

#include <string>

#include "checked_arithmetic.h"
#include "number_text.h"

namespace plan {
namespace {

// Thrown inside a step to abandon the run.
struct StepStopped {
  PlanFailure failure;
};

// What one step sees of the sheet: every read is a fresh read of the
// current text, and a text that is not a number stops the step.
class StepReader {
 public:
  StepReader(const PlanSheet& sheet, int step, int field)
      : sheet_(sheet), step_(step), field_(field) {}

  // T(i): Text1(i) as a number.
  double T(int index) const {
    return Number(ParseNumber(sheet_.InputText(index)), {FieldArray::Text1, index});
  }

  // L(i): Lbl(i) as a number; a digitless pattern text reads as zero.
  double L(int index) const {
    return Number(ParseResultNumber(sheet_.ResultText(index)), {FieldArray::Lbl, index});
  }

 private:
  double Number(const ParsedNumber& parsed, FieldRef source) const {
    if (!parsed.ok()) throw StepStopped{{step_, field_, source, *parsed.failure}};
    return parsed.value;
  }

  const PlanSheet& sheet_;
  int step_;
  int field_;
};

// Runs one step that computes the text of Lbl(field).
template <typename Compute>
void Write(PlanSheet& sheet, int step, int field, Compute compute) {
  std::string text;
  try {
    text = compute(StepReader(sheet, step, field));
  } catch (const ArithmeticError& error) {
    throw StepStopped{{step, field, std::nullopt, error.kind()}};
  }
  sheet.SetResultText(field, text);
}

// Runs one step that copies a text unchanged, whatever it holds.
void CopyInput(PlanSheet& sheet, int from, int to) {
  sheet.SetResultText(to, sheet.InputText(from));
}
void CopyResult(PlanSheet& sheet, int from, int to) {
  sheet.SetResultText(to, sheet.ResultText(from));
}

std::string G(double x) { return GeneralNumberText(x); }
std::string P0(double x) { return PatternText(x, 0); }
std::string P1(double x) { return PatternText(x, 1); }

// Steps 1 to 21: building cost, income, taxes, management fee, loan
// repayment and balance. Operands are read in the order the brackets
// evaluate them, innermost first.
void CalculateSummary(PlanSheet& sheet) {
  CopyInput(sheet, 1, 11);
  Write(sheet, 2, 1, [](const StepReader& in) {
    const double construction = in.T(1);
    const double with_works = Add(construction, in.T(2));
    return G(Add(in.T(3), with_works));
  });
  // Monthly income of all units: the per-unit amount times the units.
  struct MonthlyIncome {
    int step, per_unit, field;
  };
  for (const auto& income : {MonthlyIncome{3, 5, 2}, {4, 6, 3}, {5, 7, 4}}) {
    Write(sheet, income.step, income.field, [&income](const StepReader& in) {
      const double per_unit = in.T(income.per_unit);
      return G(Multiply(per_unit, in.T(8)));
    });
  }
  Write(sheet, 6, 5, [](const StepReader& in) {
    const double rent = in.L(2);
    const double rent_and_charges = Add(rent, in.L(3));
    return G(Add(in.L(4), rent_and_charges));
  });
  CopyResult(sheet, 5, 16);
  Write(sheet, 8, 6, [](const StepReader& in) { return G(Multiply(in.L(2), 12)); });
  CopyResult(sheet, 6, 13);
  Write(sheet, 10, 7, [](const StepReader& in) { return G(Multiply(in.L(3), 12)); });
  Write(sheet, 11, 8, [](const StepReader& in) { return G(Multiply(in.L(4), 12)); });
  Write(sheet, 12, 9, [](const StepReader& in) {
    const double rent = in.L(6);
    const double rent_and_charges = Add(rent, in.L(7));
    return G(Add(in.L(8), rent_and_charges));
  });
  // Fixed-asset tax on the land: the land's price taken at 0.166 of its
  // market value, reduced to 0.8 of that, at the rate of 1.4 %.
  Write(sheet, 13, 10, [](const StepReader& in) {
    const double area = in.T(17);
    const double price = Multiply(area, in.T(18));
    return P0(Multiply(Multiply(Multiply(price, 0.166), 0.8), 0.014));
  });
  // Fixed-asset tax on the building: 60 % of the construction cost alone,
  // halved for the first three years, at the rate of 1.4 %.
  Write(sheet, 14, 12, [](const StepReader& in) {
    return P0(Multiply(Multiply(Multiply(in.L(11), 0.6), 0.5), 0.014));
  });
  CopyResult(sheet, 12, 38);
  CopyResult(sheet, 12, 39);
  // Management fee: the annual rent alone, at the rate floored to a whole
  // percent.
  Write(sheet, 17, 14, [](const StepReader& in) {
    const double rate = Divide(FloorInt(in.T(23)), 100);
    return P0(Multiply(in.L(13), rate));
  });
  // Level (annuity) repayment: loan × r × (1 + r)^n / ((1 + r)^n − 1) with
  // the monthly rate r and n monthly payments.
  Write(sheet, 18, 15, [](const StepReader& in) {
    const double loan = in.T(25);
    const double r = Divide(Divide(in.T(26), 100), 12);
    const double n = Multiply(in.T(27), 12);
    const double numerator = Multiply(Multiply(loan, r), Power(Add(r, 1), n));
    const double denominator = Subtract(Power(Add(r, 1), n), 1);
    return P0(Divide(numerator, denominator));
  });
  CopyResult(sheet, 15, 17);
  Write(sheet, 20, 18, [](const StepReader& in) {
    const double income = in.L(16);
    return P0(Subtract(income, in.L(17)));
  });
  Write(sheet, 21, 19, [](const StepReader& in) { return P0(Multiply(in.L(18), 12)); });
}

// Steps 22 to 33: the repayment plan table for the years 1, 3, 5, 10, 20
// and 30. Every cell reads its sources afresh.
void CalculatePlanTable(PlanSheet& sheet) {
  for (int r = 0; r < kPlanRowCount; ++r) CopyResult(sheet, 9, 20 + r);
  for (int r = 0; r < kPlanRowCount; ++r) {
    Write(sheet, 23, 26 + r, [](const StepReader& in) { return G(Multiply(in.L(15), 12)); });
  }
  for (int r = 0; r < kPlanRowCount; ++r) CopyResult(sheet, 10, 32 + r);
  // From year 5 on the building tax is no longer halved.
  for (int k = 40; k <= 43; ++k) {
    Write(sheet, 25, k, [](const StepReader& in) {
      const double halved = in.L(12);
      return G(Add(halved, in.L(12)));
    });
  }
  for (int r = 0; r < kPlanRowCount; ++r) CopyResult(sheet, 14, 44 + r);
  // Net income: the income less repayment, land tax, building tax and
  // management fee, one at a time.
  for (int r = 0; r < kPlanRowCount; ++r) {
    Write(sheet, 27, 50 + r, [r](const StepReader& in) {
      const double income = in.L(20 + r);
      double net = Subtract(income, in.L(26 + r));
      net = Subtract(net, in.L(32 + r));
      net = Subtract(net, in.L(38 + r));
      return G(Subtract(net, in.L(44 + r)));
    });
  }
  // Accumulated net income, from the net incomes of year 1 and year 5 only.
  Write(sheet, 28, 56, [](const StepReader& in) { return P1(in.L(50)); });
  Write(sheet, 29, 57, [](const StepReader& in) { return P1(Multiply(in.L(50), 3)); });
  Write(sheet, 30, 58, [](const StepReader& in) {
    const double first_four_years = Multiply(in.L(50), 4);
    return P1(Add(in.L(52), first_four_years));
  });
  // Years 10, 20 and 30 start from the year-5 total without its fraction.
  struct LaterTotal {
    int step, year5_multiple, field;
  };
  for (const auto& total : {LaterTotal{31, 5, 59}, {32, 15, 60}, {33, 25, 61}}) {
    Write(sheet, total.step, total.field, [&total](const StepReader& in) {
      const double later_years = Multiply(in.L(52), total.year5_multiple);
      return P1(Add(later_years, FloorInt(in.L(58))));
    });
  }
}

}  // namespace

std::optional<PlanFailure> CalculatePlan(PlanSheet& sheet) {
  try {
    CalculateSummary(sheet);
    CalculatePlanTable(sheet);
  } catch (const StepStopped& stopped) {
    return stopped.failure;
  }
  return std::nullopt;
}

}  // namespace plan
