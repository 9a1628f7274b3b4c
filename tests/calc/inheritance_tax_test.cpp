#include "calc/inheritance_tax.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/calculate_plan.h"
#include "worked_example.h"

namespace plan {
namespace {

using testing::CompletedWorkedExampleSheet;
using testing::WorkedExampleSheet;

// Figures are compared as the text shown, to a tenth, so binary noise further down does not
// matter. A figure without a text becomes "none", which gives a readable mismatch instead of an
// exception.
std::string Shown(double value) { return ProjectionFigureText(value).value_or("none"); }

// Inputs not listed keep their default text. The list is taken by value so that its texts can be
// moved out; if an input is listed twice, the later text wins.
EstateInputTexts WithInputs(std::vector<std::pair<EstateInput, std::string>> changes) {
  EstateInputTexts texts = DefaultEstateInputTexts();
  for (auto& [input, text] : changes) texts[EstateInputPosition(input)] = std::move(text);
  return texts;
}

// The reference's figures below follow the projection of a file from
// before the building's parts and the tax by its tables.
Projection WorkedExampleProjection() {
  return std::get<Projection>(
      ProjectPlan(CompletedWorkedExampleSheet(), testing::OlderFileAssumptionTexts()));
}

InheritanceEstimate EstimateOf(const EstateInputTexts& inputs) {
  EstateOutcome outcome =
      EstimateInheritance(CompletedWorkedExampleSheet(), WorkedExampleProjection(), inputs);
  if (const auto* failure = std::get_if<EstateFailure>(&outcome)) {
    // ADD_FAILURE does not end the test, and the caller goes on with a default estimate. Tests
    // that index into the years therefore assert on their number first.
    ADD_FAILURE() << "stopped: " << static_cast<int>(failure->stop);
    return {};
  }
  return std::get<InheritanceEstimate>(std::move(outcome));
}

TEST(InheritanceTax, WorkedExampleOverTheYears) {
  // 60 坪 at 50 and 80 % of it as road price: 2,400 vacant, 1,968 let
  // (less 60 % × 30 %); the building 5,000 × 60 % × 70 % = 2,100. Without
  // it, 20,000 + 2,400 + the 800 of own funds kept as cash. The building
  // at its assessed value from completion on.
  const InheritanceEstimate estimate = EstimateOf(
      WithInputs({{EstateInput::OtherAssets, "20000"}, {EstateInput::RecentValuation, "0"}}));
  EXPECT_EQ(Shown(estimate.land_value_let), "1968.0");
  EXPECT_EQ(Shown(estimate.building_value_let), "2100.0");
  EXPECT_EQ(Shown(estimate.estate_without), "23200.0");
  EXPECT_EQ(Shown(estimate.tax_without), "3500.0");
  struct Row {
    int year;
    std::string_view cash, debt, estate_with, tax_with, tax_saved;
  };
  // From an independent reference of the same rules.
  const Row expected[] = {
      {0, "0.0", "5000.0", "19068.0", "2467.0", "1033.0"},
      {5, "1854.9", "4403.8", "21519.1", "3079.7", "420.3"},
      {10, "3489.1", "3728.2", "23828.9", "3657.2", "-157.2"},
      {15, "4973.4", "2962.9", "26078.5", "4347.4", "-847.4"},
      {20, "6315.0", "2095.7", "28287.4", "5120.5", "-1620.5"},
      {25, "7521.1", "1113.2", "30475.9", "5886.5", "-2386.5"},
      {30, "8598.2", "0.0", "32666.2", "6653.1", "-3153.1"},
      {35, "10738.0", "0.0", "34806.0", "7402.0", "-3902.0"},
  };
  ASSERT_EQ(estimate.years.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const EstateYear& year = estimate.years[i];
    const Row& row = expected[i];
    EXPECT_EQ(year.year, row.year);
    EXPECT_EQ(Shown(year.cash), row.cash) << row.year;
    EXPECT_EQ(Shown(year.debt), row.debt) << row.year;
    EXPECT_EQ(Shown(year.estate_with), row.estate_with) << row.year;
    EXPECT_EQ(Shown(year.tax_with), row.tax_with) << row.year;
    EXPECT_EQ(Shown(year.tax_saved), row.tax_saved) << row.year;
  }
}

// A figure of the estimate by its plan-calc key, of year t for a figure of
// the table.
std::string FigureShown(const InheritanceEstimate& estimate, std::string_view key, int t) {
  if (key == "LandValueLet") return Shown(estimate.land_value_let);
  if (key == "BuildingValueLet") return Shown(estimate.building_value_let);
  if (key == "EstateWithout") return Shown(estimate.estate_without);
  if (key == "TaxWithout") return Shown(estimate.tax_without);
  if (key == "PayableWithout") return Shown(estimate.payable_without);
  for (const EstateYear& year : estimate.years) {
    if (year.year != t) continue;
    if (key == "Cash") return Shown(year.cash);
    if (key == "Debt") return Shown(year.debt);
    if (key == "DebtDeducted") return Shown(year.debt_deducted);
    if (key == "Relief") return Shown(year.relief);
    if (key == "BuildingValue") return Shown(year.building_value);
    if (key == "EstateWith") return Shown(year.estate_with);
    if (key == "TaxWith") return Shown(year.tax_with);
    if (key == "TaxSaved") return Shown(year.tax_saved);
    if (key == "PayableWith") return Shown(year.payable_with);
    if (key == "PayableSaved") return Shown(year.payable_saved);
    return "no such figure";
  }
  return "no such year";
}

struct ShownFigure {
  std::string_view key;
  int t;
  std::string_view shown;
};

// The worked example with 20,000 of other assets and the inputs changed,
// and the figures expected of it.
struct WorkedExampleCase {
  const char* name;
  std::vector<std::pair<EstateInput, std::string>> inputs;
  std::vector<ShownFigure> figures;
};

void ExpectWorkedExample(const WorkedExampleCase& c, const Projection& projection) {
  std::vector<std::pair<EstateInput, std::string>> inputs = c.inputs;
  inputs.emplace_back(EstateInput::OtherAssets, "20000");
  const EstateOutcome outcome =
      EstimateInheritance(CompletedWorkedExampleSheet(), projection, WithInputs(inputs));
  ASSERT_TRUE(std::holds_alternative<InheritanceEstimate>(outcome)) << c.name;
  for (const ShownFigure& figure : c.figures) {
    EXPECT_EQ(FigureShown(std::get<InheritanceEstimate>(outcome), figure.key, figure.t),
              figure.shown)
        << c.name << ": " << figure.key << "(" << figure.t << ")";
  }
}

// At completion the projection has not begun: these hold whatever its
// assumptions. From an independent reference of the rules.
TEST(InheritanceTax, WorkedExampleAtCompletion) {
  const WorkedExampleCase cases[] = {
      // The heirs pay the children's half of 3,500; the building built
      // within five years is valued at 80 % of the 5,800 it cost.
      {"the defaults",
       {},
       {{"PayableWithout", 0, "1750.0"},
        {"BuildingValue", 0, "4640.0"},
        {"EstateWith", 0, "21608.0"},
        {"TaxSaved", 0, "398.0"},
        {"PayableSaved", 0, "199.0"}}},
      // At its assessed value: 2,467 of tax, of which the heirs pay 1,233.5.
      {"valued as before 2027",
       {{EstateInput::RecentValuation, "0"}},
       {{"BuildingValue", 0, "2100.0"},
        {"TaxSaved", 0, "1033.0"},
        {"PayableWith", 0, "1233.5"},
        {"PayableSaved", 0, "516.5"}}},
      // The insurer repays the loan: nothing deducted, and the estate is
      // larger than without the building.
      {"with group credit life",
       {{EstateInput::RecentValuation, "0"}, {EstateInput::GroupCreditLife, "1"}},
       {{"Debt", 0, "5000.0"},
        {"DebtDeducted", 0, "0.0"},
        {"EstateWith", 0, "24068.0"},
        {"TaxSaved", 0, "-217.0"}}},
      // Land let within three years keeps no relief.
      {"the relief on newly let land",
       {{EstateInput::SmallLotRelief, "1"}},
       {{"LandValueLet", 0, "1968.0"}, {"Relief", 0, "0.0"}}},
      // Unless the owner lets on a business scale: the 198.3 m² halved.
      {"the relief of a business-scale owner",
       {{EstateInput::SmallLotRelief, "1"},
        {EstateInput::LendingOver3Years, "1"},
        {EstateInput::RecentValuation, "0"}},
       {{"Relief", 0, "984.0"}, {"EstateWith", 0, "18084.0"}, {"TaxSaved", 0, "1279.0"}}},
  };
  for (const WorkedExampleCase& c : cases) ExpectWorkedExample(c, WorkedExampleProjection());
}

// The worked example's tenth year as the reference draws it with the
// projection's defaults: progressive income tax and a fifth of the cost
// depreciated as equipment over 15 years.
TEST(InheritanceTax, WorkedExampleOnTheDefaultProjection) {
  const Projection projection =
      std::get<Projection>(ProjectPlan(CompletedWorkedExampleSheet(), DefaultAssumptionTexts()));
  const WorkedExampleCase cases[] = {
      {"the defaults",
       {},
       {{"Cash", 10, "3202.6"}, {"TaxSaved", 10, "-85.5"}, {"PayableSaved", 10, "-42.8"}}},
      {"the relief",
       {{EstateInput::SmallLotRelief, "1"}},
       {{"Relief", 10, "984.0"}, {"TaxSaved", 10, "160.5"}}},
  };
  for (const WorkedExampleCase& c : cases) ExpectWorkedExample(c, projection);
}

// A projection of that many years in which every year ends with the same
// cumulative cash flow and loan balance.
Projection SteadyProjection(int years, double cumulative, double balance) {
  Projection projection;
  projection.years.resize(static_cast<std::size_t>(years));
  for (ProjectionYear& year : projection.years) {
    year[ProjectionColumn::Cumulative] = cumulative;
    year[ProjectionColumn::LoanBalance] = balance;
  }
  return projection;
}

// The rules that change with the years, on a projection whose cash and
// loan stand still (3,202.56 and 3,728.2 after each year), so that only the
// year's own rules move the figures.
TEST(InheritanceTax, TheRulesOfTheYearsAfterCompletion) {
  const Projection steady = SteadyProjection(10, 3202.56, 3728.2);
  const WorkedExampleCase cases[] = {
      // In year 5 the building is still new: 20,000 + 1,968 + 4,640 +
      // 3,202.56 − 3,728.2 = 26,082.36, taxed 2,556.44 + 2 × 896.15; the
      // children pay 2 × 1,087.18. In year 10 at its assessed value:
      // 23,542.36, taxed 2,111.33 + 2 × 737.1, paid 2 × 896.38.
      {"the defaults",
       {},
       {{"Cash", 5, "3202.6"},
        {"DebtDeducted", 5, "3728.2"},
        {"BuildingValue", 5, "4640.0"},
        {"EstateWith", 5, "26082.4"},
        {"TaxWith", 5, "4348.7"},
        {"TaxSaved", 5, "-848.7"},
        {"PayableWith", 5, "2174.4"},
        {"PayableSaved", 5, "-424.4"},
        {"BuildingValue", 10, "2100.0"},
        {"EstateWith", 10, "23542.4"},
        {"TaxWith", 10, "3585.5"},
        {"TaxSaved", 10, "-85.5"},
        {"PayableWith", 10, "1792.8"},
        {"PayableSaved", 10, "-42.8"}}},
      // After three years the let land takes the relief: 984 off, 22,558.36
      // taxed 1,963.73 + 2 × 687.9.
      {"the relief",
       {{EstateInput::SmallLotRelief, "1"}},
       {{"Relief", 0, "0.0"},
        {"Relief", 5, "984.0"},
        {"Relief", 10, "984.0"},
        {"EstateWith", 10, "22558.4"},
        {"TaxSaved", 10, "160.5"}}},
      {"group credit life",
       {{EstateInput::GroupCreditLife, "1"}},
       {{"Debt", 10, "3728.2"}, {"DebtDeducted", 10, "0.0"}, {"EstateWith", 10, "27270.6"}}},
  };
  for (const WorkedExampleCase& c : cases) ExpectWorkedExample(c, steady);
}

// The relief comes after the third year, the new building's value ends
// after the fifth: the last year of a short projection falls on each side.
TEST(InheritanceTax, TheRulesChangeAfterTheThirdAndTheFifthYear) {
  struct Case {
    int years;
    std::string_view relief, building_value;
  };
  const Case cases[] = {
      {3, "0.0", "4640.0"},
      {4, "984.0", "4640.0"},
      {5, "984.0", "4640.0"},
      {6, "984.0", "2100.0"},
  };
  for (const Case& c : cases) {
    ExpectWorkedExample(
        {"last year",
         {{EstateInput::SmallLotRelief, "1"}},
         {{"Relief", c.years, c.relief}, {"BuildingValue", c.years, c.building_value}}},
        SteadyProjection(c.years, 0, 0));
  }
}

TEST(InheritanceTax, NoReliefOnLandOfNoArea) {
  MemoryPlanSheet sheet = WorkedExampleSheet({{kLandArea, "0"}});
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  const auto estimate = std::get<InheritanceEstimate>(EstimateInheritance(
      sheet, SteadyProjection(5, 0, 0),
      WithInputs({{EstateInput::SmallLotRelief, "1"}, {EstateInput::LendingOver3Years, "1"}})));
  for (const EstateYear& year : estimate.years) EXPECT_EQ(Shown(year.relief), "0.0") << year.year;
}

TEST(InheritanceTaxPayable, TheChildrensSharesEachCutToAHundredYen) {
  struct Case {
    double tax_total;
    Heirs heirs;
    double payable;
  };
  const Case cases[] = {
      // The spouse's half is taken off whole.
      {3500, {.spouse = true, .children = 2}, 1750},
      {2467, {.spouse = true, .children = 2}, 1233.5},
      // A third of 1,000 is 333.33 after the cut: 0.01 less than the whole.
      {1000, {.children = 3}, 999.99},
      // A sixth each beside a spouse: 166.66 three times.
      {1000, {.spouse = true, .children = 3}, 499.98},
      // A spouse alone pays nothing, nor does anyone of no tax.
      {1000, {.spouse = true}, 0},
      {0, {.children = 2}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(InheritanceTaxPayable(c.tax_total, c.heirs), c.payable)
        << c.tax_total << " " << c.heirs.spouse << "+" << c.heirs.children;
  }
}

TEST(InheritanceTax, TheLastYearIsShownWhenItIsNoFifth) {
  const Projection projection = std::get<Projection>(ProjectPlan(CompletedWorkedExampleSheet(), [] {
    AssumptionTexts texts = testing::OlderFileAssumptionTexts();
    texts[AssumptionPosition(Assumption::Years)] = "12";
    return texts;
  }()));
  const auto estimate = std::get<InheritanceEstimate>(
      EstimateInheritance(CompletedWorkedExampleSheet(), projection, DefaultEstateInputTexts()));
  std::vector<int> years;
  for (const EstateYear& year : estimate.years) years.push_back(year.year);
  EXPECT_EQ(years, (std::vector<int>{0, 5, 10, 12}));
}

TEST(InheritanceTaxTotal, ByLegalSharesAndTheTable) {
  struct Case {
    double estate;
    Heirs heirs;
    std::string_view tax;
  };
  constexpr Heirs kSpouse{.spouse = true};
  const Case cases[] = {
      // X = 10,000: the spouse's 5,000 at 20 % less 200, each child's 2,500
      // at 15 % less 50: 800 + 325 + 325.
      {14800, {.spouse = true, .children = 2}, "1450.0"},
      // Children alone, a third each: 3,333.3 after the thousand-yen cut,
      // 466.66 each, and the sum cut to a hundred yen.
      {14800, {.children = 3}, "1400.0"},
      // A spouse alone takes the whole: 10,000 at 30 % less 700.
      {13600, kSpouse, "2300.0"},
      // A share at the top of a bracket and just beyond it.
      {4600, kSpouse, "100.0"},
      {4600.1, kSpouse, "100.0"},
      {10200, {.children = 2}, "800.0"},
      {10200.2, {.children = 2}, "800.0"},
      // At or under the basic deduction there is no tax.
      {3600, kSpouse, "0.0"},
      {-500, {.spouse = true, .children = 2}, "0.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(InheritanceTaxTotal(c.estate, c.heirs)), c.tax)
        << c.estate << " " << c.heirs.spouse << "+" << c.heirs.children;
  }
  // The cuts themselves, below the shown tenth: 1399.98 (three shares of
  // 466.66), 100.01 (1,000.1 at 15 % less 50), 800.04.
  EXPECT_DOUBLE_EQ(InheritanceTaxTotal(14800, {.children = 3}), 1399.98);
  EXPECT_DOUBLE_EQ(InheritanceTaxTotal(4600.1, kSpouse), 100.01);
  EXPECT_DOUBLE_EQ(InheritanceTaxTotal(4600.05, kSpouse), 100);  // 1,000.05 cut to 1,000.0
  EXPECT_DOUBLE_EQ(InheritanceTaxTotal(10200.2, {.children = 2}), 800.04);
}

// A share in each bracket of the progressive table (速算表): a child alone
// in the lowest, a spouse alone (X = the estate less 3,600) in each above.
TEST(InheritanceTaxTotal, EveryBracketOfTheTable) {
  struct Case {
    double estate;
    Heirs heirs;
    std::string_view tax;
  };
  const Case cases[] = {
      {4200, {.children = 1}, "60.0"},       // 600 at 10 %
      {18600, {.spouse = true}, "4300.0"},   // 15,000 at 40 % less 1,700
      {28600, {.spouse = true}, "8550.0"},   // 25,000 at 45 % less 2,700
      {48600, {.spouse = true}, "18300.0"},  // 45,000 at 50 % less 4,200
      {73600, {.spouse = true}, "31300.0"},  // 70,000 at 55 % less 7,200
      // X = 118,800: the spouse's 59,400 at 50 % less 4,200 and each child's
      // 29,700 at 45 % less 2,700: 25,500 + 2 × 10,665.
      {123600, {.spouse = true, .children = 2}, "46830.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(InheritanceTaxTotal(c.estate, c.heirs)), c.tax) << c.estate;
  }
}

// The worked example with the sheet changed and drawn up again, estimated
// with 20,000 of other assets and the inputs changed: the figures at
// completion, where the projection has not yet begun.
TEST(InheritanceTax, AtCompletionTheRulesOfTheLandTheBuildingAndTheLoan) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> sheet;
    std::vector<std::pair<EstateInput, std::string>> inputs;
    struct {
      std::string_view land, building, estate_without, cash, debt, estate_with;
    } shown;
  };
  const Case cases[] = {
      // Half the units let: the land less 60 % × 30 % × 50 % of 2,400, the
      // building 3,000 less 30 % × 50 %.
      {"half let",
       {},
       {{EstateInput::LetRatio, "50"}},
       {"2184.0", "2550.0", "23200.0", "0.0", "5000.0", "19734.0"}},
      // 121 坪 is 400 m²: the relief halves 200 of them. 4,840 vacant, 3,968.8
      // let, less a quarter (992.2) for an owner who lets on a business scale.
      {"a lot of 400 m²",
       {{kLandArea, "121"}},
       {{EstateInput::SmallLotRelief, "1"}, {EstateInput::LendingOver3Years, "1"}},
       {"3968.8", "2100.0", "25640.0", "0.0", "5000.0", "20076.6"}},
      // A loan of 6,000 for a cost of 5,800: without the building nothing of
      // the own funds is kept, with it the 200 over the cost is cash.
      {"a loan above the cost",
       {{kLoanAmount, "6000"}},
       {},
       {"1968.0", "2100.0", "22400.0", "200.0", "6000.0", "18268.0"}},
  };
  for (const Case& c : cases) {
    MemoryPlanSheet sheet = WorkedExampleSheet(c.sheet);
    ASSERT_EQ(CalculatePlan(sheet), std::nullopt) << c.name;
    const Projection projection =
        std::get<Projection>(ProjectPlan(sheet, testing::OlderFileAssumptionTexts()));
    std::vector<std::pair<EstateInput, std::string>> inputs = c.inputs;
    inputs.emplace_back(EstateInput::OtherAssets, "20000");
    inputs.emplace_back(EstateInput::RecentValuation, "0");
    const EstateOutcome outcome = EstimateInheritance(sheet, projection, WithInputs(inputs));
    ASSERT_TRUE(std::holds_alternative<InheritanceEstimate>(outcome)) << c.name;
    const auto& estimate = std::get<InheritanceEstimate>(outcome);
    EXPECT_EQ(Shown(estimate.land_value_let), c.shown.land) << c.name;
    EXPECT_EQ(Shown(estimate.building_value_let), c.shown.building) << c.name;
    EXPECT_EQ(Shown(estimate.estate_without), c.shown.estate_without) << c.name;
    ASSERT_FALSE(estimate.years.empty()) << c.name;
    EXPECT_EQ(Shown(estimate.years[0].cash), c.shown.cash) << c.name;
    EXPECT_EQ(Shown(estimate.years[0].debt), c.shown.debt) << c.name;
    EXPECT_EQ(Shown(estimate.years[0].estate_with), c.shown.estate_with) << c.name;
  }
}

struct RefusedInput {
  EstateInput input;
  std::string text;
  EstateStop stop;
};

class RefusedEstateInputs : public ::testing::TestWithParam<RefusedInput> {};

TEST_P(RefusedEstateInputs, StopTheEstimateNamingTheInput) {
  const RefusedInput& refused = GetParam();
  // One input is changed and the rest keep defaults that the other tests show to be accepted, so
  // the stop can come from that input alone. The failure must name it as well as the reason.
  const EstateOutcome outcome =
      EstimateInheritance(CompletedWorkedExampleSheet(), WorkedExampleProjection(),
                          WithInputs({{refused.input, refused.text}}));
  ASSERT_TRUE(std::holds_alternative<EstateFailure>(outcome));
  EXPECT_EQ(std::get<EstateFailure>(outcome), (EstateFailure{refused.stop, refused.input}));
}

INSTANTIATE_TEST_SUITE_P(
    EachBound, RefusedEstateInputs,
    ::testing::Values(
        RefusedInput{EstateInput::OtherAssets, "", EstateStop::kInputNotANumber},
        RefusedInput{EstateInput::Spouse, "2", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::Spouse, "0.5", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::Children, "21", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::RoadPriceRatio, "0", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::RoadPriceRatio, "100.1", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::LeaseholdRatio, "91", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::LetRatio, "-1", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::SmallLotRelief, "はい", EstateStop::kInputNotANumber},
        RefusedInput{EstateInput::LendingOver3Years, "2", EstateStop::kInputOutOfRange},
        RefusedInput{EstateInput::RecentValuation, "", EstateStop::kInputNotANumber},
        RefusedInput{EstateInput::GroupCreditLife, "0.5", EstateStop::kInputOutOfRange}));

// Zero is a valid count for either input, so the refusal concerns the two together and has its own
// stop. The test leaves open which input the failure names.
TEST(InheritanceTax, SomeoneMustInherit) {
  const EstateOutcome outcome =
      EstimateInheritance(CompletedWorkedExampleSheet(), WorkedExampleProjection(),
                          WithInputs({{EstateInput::Spouse, "0"}, {EstateInput::Children, "0"}}));
  ASSERT_TRUE(std::holds_alternative<EstateFailure>(outcome));
  EXPECT_EQ(std::get<EstateFailure>(outcome).stop, EstateStop::kNoHeirs);
}

// −3,000 + 2,400 of land + 800 of own funds leaves 200, far below the basic deduction, so the tax
// is zero and not negative.
TEST(InheritanceTax, NegativeOtherAssetsAreDebts) {
  const InheritanceEstimate estimate =
      EstimateOf(WithInputs({{EstateInput::OtherAssets, "-3000"}}));
  EXPECT_EQ(Shown(estimate.estate_without), "200.0");
  EXPECT_EQ(Shown(estimate.tax_without), "0.0");
}

}  // namespace
}  // namespace plan
