#include "plan_steps.h"

namespace plan {
namespace {

constexpr FieldRef In(int index) { return {FieldArray::Text1, index}; }
constexpr FieldRef Out(int index) { return {FieldArray::Lbl, index}; }

constexpr PlanStep Copy(FieldRef from, int field, int count = 1) {
  return {field, count, TextForm::Copy, nullptr, from, {}};
}
constexpr PlanStep Compute(int field, TextForm form, Formula formula, int count = 1,
                           ZeroCauses zero_causes = {}) {
  return {field, count, form, formula, {}, zero_causes};
}

constexpr int kOneField = 1;
constexpr int kEveryRow = kPlanRowCount;
constexpr auto G = TextForm::General;
constexpr auto P0 = TextForm::Pattern0;
constexpr auto P1 = TextForm::Pattern1;

// Accumulated net income of the years 10, 20 and 30: the year-5 total
// without its fraction, plus so many more years of the year-5 net income.
template <int kMoreYears>
double LaterTotal(const Operands& in) {
  const double more_years = Multiply(in.L(52), kMoreYears);
  return Add(more_years, FloorInt(in.L(58)));
}

constexpr std::array<PlanStep, kPlanStepCount> kPlanSteps = {{
    // Building cost: the construction cost is kept for the building tax.
    Copy(In(1), 11),
    Compute(1, G,
            [](const Operands& in) {
              const double cost = in.T(1);
              const double with_works = Add(cost, in.T(2));
              return Add(in.T(3), with_works);
            }),
    // Monthly income of all units: the per-unit amount times the units.
    Compute(2, G,
            [](const Operands& in) {
              const double rent = in.T(5);
              return Multiply(rent, in.T(8));
            }),
    Compute(3, G,
            [](const Operands& in) {
              const double charge = in.T(6);
              return Multiply(charge, in.T(8));
            }),
    Compute(4, G,
            [](const Operands& in) {
              const double parking = in.T(7);
              return Multiply(parking, in.T(8));
            }),
    Compute(5, G,
            [](const Operands& in) {
              const double rent = in.L(2);
              const double rent_and_charges = Add(rent, in.L(3));
              return Add(in.L(4), rent_and_charges);
            }),
    Copy(Out(5), 16),
    // Annual income: twelve months.
    Compute(6, G, [](const Operands& in) { return Multiply(in.L(2), 12); }),
    Copy(Out(6), 13),
    Compute(7, G, [](const Operands& in) { return Multiply(in.L(3), 12); }),
    Compute(8, G, [](const Operands& in) { return Multiply(in.L(4), 12); }),
    Compute(9, G,
            [](const Operands& in) {
              const double rent = in.L(6);
              const double rent_and_charges = Add(rent, in.L(7));
              return Add(in.L(8), rent_and_charges);
            }),
    // Fixed-asset tax on the land: the land's price taken at 0.166 of its
    // market value, reduced to 0.8 of that, at the rate of 1.4 %.
    Compute(10, P0,
            [](const Operands& in) {
              const double area = in.T(17);
              const double price = Multiply(area, in.T(18));
              return Multiply(Multiply(Multiply(price, 0.166), 0.8), 0.014);
            }),
    // Fixed-asset tax on the building: 60 % of the construction cost alone,
    // halved for the first three years, at the rate of 1.4 %.
    Compute(
        12, P0,
        [](const Operands& in) { return Multiply(Multiply(Multiply(in.L(11), 0.6), 0.5), 0.014); }),
    Copy(Out(12), 38),
    Copy(Out(12), 39),
    // Management fee: the annual rent alone, at the rate floored to a whole
    // percent.
    Compute(14, P0,
            [](const Operands& in) {
              const double rate = Divide(FloorInt(in.T(23)), 100);
              return Multiply(in.L(13), rate);
            }),
    // Level (annuity) repayment: loan × r × (1 + r)^n / ((1 + r)^n − 1) with
    // the monthly rate r and n monthly payments. Without a period or without
    // interest the formula divides by zero.
    Compute(15, P0,
            [](const Operands& in) {
              const double loan = in.T(25);
              const double r = Divide(Divide(in.T(26), 100), 12);
              const double n = Multiply(in.T(27), 12);
              // A period too long overflows the power: the period is at fault.
              const double numerator =
                  Multiply(Multiply(loan, r), in.OverflowBlamedOn(27, Power, Add(r, 1), n));
              const double denominator = Subtract(in.OverflowBlamedOn(27, Power, Add(r, 1), n), 1);
              return Divide(numerator, denominator);
            },
            kOneField, {27, 26}),
    Copy(Out(15), 17),
    // Balance: the monthly income less the repayment as shown, rounded.
    Compute(18, P0,
            [](const Operands& in) {
              const double income = in.L(16);
              return Subtract(income, in.L(17));
            }),
    Compute(19, P0, [](const Operands& in) { return Multiply(in.L(18), 12); }),

    // The repayment plan table for the years 1, 3, 5, 10, 20 and 30; every
    // cell reads its sources afresh.
    Copy(Out(9), 20, kEveryRow),
    Compute(
        26, G, [](const Operands& in) { return Multiply(in.L(15), 12); }, kEveryRow),
    Copy(Out(10), 32, kEveryRow),
    // From year 5 on the building tax is no longer halved.
    Compute(
        40, G,
        [](const Operands& in) {
          const double halved = in.L(12);
          return Add(halved, in.L(12));
        },
        4),
    Copy(Out(14), 44, kEveryRow),
    // Net income: the income less repayment, land tax, building tax and
    // management fee, one at a time.
    Compute(
        50, G,
        [](const Operands& in) {
          const int r = in.row();
          const double income = in.L(20 + r);
          const double less_repayment = Subtract(income, in.L(26 + r));
          const double less_land_tax = Subtract(less_repayment, in.L(32 + r));
          const double less_building_tax = Subtract(less_land_tax, in.L(38 + r));
          return Subtract(less_building_tax, in.L(44 + r));
        },
        kEveryRow),
    // Accumulated net income, from the net incomes of year 1 and year 5
    // only: year 5 counts four years of the first (not three) and one of
    // its own.
    Compute(56, P1, [](const Operands& in) { return in.L(50); }),
    Compute(57, P1, [](const Operands& in) { return Multiply(in.L(50), 3); }),
    Compute(58, P1,
            [](const Operands& in) {
              const double first_four_years = Multiply(in.L(50), 4);
              return Add(in.L(52), first_four_years);
            }),
    Compute(59, P1, LaterTotal<5>),
    Compute(60, P1, LaterTotal<15>),
    Compute(61, P1, LaterTotal<25>),
}};

}  // namespace

const std::array<PlanStep, kPlanStepCount>& PlanSteps() { return kPlanSteps; }

}  // namespace plan
