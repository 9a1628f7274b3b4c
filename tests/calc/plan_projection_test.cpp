#include "calc/plan_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/number_text.h"
#include "worked_example.h"

namespace plan {
namespace {

using testing::CompletedWorkedExampleSheet;
using C = ProjectionColumn;

// The texts of a year's figures, as the projection's table shows them.
std::vector<std::string> YearTexts(const ProjectionYear& year) {
  std::vector<std::string> texts;
  for (const ProjectionColumn column : kProjectionColumns)
    texts.push_back(ProjectionCellText(column, year[column]).value_or("none"));
  return texts;
}

// Copies the views into owned strings, so that an expected list has the same type as what
// YearTexts returns.
std::vector<std::string> Texts(std::initializer_list<std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

// A file from before's assumptions, then the changes: the figures worked
// by hand here depreciate the whole building over one life and tax at a
// flat rate.
AssumptionTexts WithAssumptions(std::vector<std::pair<Assumption, std::string>> changes) {
  AssumptionTexts texts = testing::OlderFileAssumptionTexts();
  for (auto& [assumption, text] : changes) texts[AssumptionPosition(assumption)] = std::move(text);
  return texts;
}

// The defaults with changes.
AssumptionTexts WithDefaultsBut(std::vector<std::pair<Assumption, std::string>> changes) {
  AssumptionTexts texts = DefaultAssumptionTexts();
  for (auto& [assumption, text] : changes) texts[AssumptionPosition(assumption)] = std::move(text);
  return texts;
}

// ADD_FAILURE marks the test as failed but does not end it, and unlike the ASSERT macros it may be
// used in a function that returns a value. The caller then goes on with an empty projection, so
// check the number of years before indexing into them.
Projection ProjectionOf(const PlanSheet& sheet, const AssumptionTexts& assumptions) {
  ProjectionOutcome outcome = ProjectPlan(sheet, assumptions);
  if (const auto* failure = std::get_if<ProjectionFailure>(&outcome)) {
    ADD_FAILURE() << "stopped: " << static_cast<int>(failure->stop);
    return {};
  }
  // The outcome is a local that is not const, so the projection is moved out of it rather than
  // copied.
  return std::get<Projection>(std::move(outcome));
}

// The term is changed after the sheet was completed and the plan is not calculated again here. The
// payments a test expects for the new term therefore have to follow from the term the projection
// reads.
MemoryPlanSheet WorkedExampleWithTerm(std::string_view years) {
  MemoryPlanSheet sheet = CompletedWorkedExampleSheet();
  sheet.SetInputText(kRepaymentYears, years);
  return sheet;
}

TEST(PlanProjection, WorkedExampleYearByYear) {
  const Projection projection = ProjectionOf(CompletedWorkedExampleSheet(), WithAssumptions({}));
  ASSERT_EQ(projection.years.size(), testing::kWorkedExampleProjectionYears);
  for (std::size_t i = 0; i < projection.years.size(); ++i) {
    const auto& golden = testing::kWorkedExampleProjection[i];
    EXPECT_EQ(YearTexts(projection.years[i]),
              std::vector<std::string>(golden.begin(), golden.end()))
        << "year " << i + 1;
  }
  EXPECT_EQ(GeneralNumberText(projection.loan_end_year), testing::kWorkedExampleLoanEndYear);
  EXPECT_EQ(projection.dead_cross_year, 23);
  EXPECT_EQ(projection.cumulative_negative_year, std::nullopt);
}

TEST(PlanProjection, FirstYearWorkedByHand) {
  // 720 × 0.95; 29 × 0.95 = 27.55, just below the half; the first twelve
  // months of 5,000 at 2.5 % over 360 months; 5800 / 22 of depreciation.
  const Projection projection = ProjectionOf(CompletedWorkedExampleSheet(), WithAssumptions({}));
  ASSERT_FALSE(projection.years.empty());
  EXPECT_EQ(YearTexts(projection.years[0]),
            Texts({"684.0", "27.5", "6.0", "21.0", "0.0", "237.1", "123.7", "113.4", "392.4",
                   "263.6", "242.1", "0.0", "392.4", "392.4", "4886.6", "0.0", "2.5"}));
  // From the fourth year the building tax is no longer halved.
  EXPECT_EQ(ProjectionFigureText(projection.years[3][C::BuildingTax]), "42.0");
  EXPECT_EQ(ProjectionFigureText(projection.years[3][C::CashFlow]), "351.9");
}

TEST(PlanProjection, TheLoanEndsWithItsTerm) {
  const Projection projection = ProjectionOf(CompletedWorkedExampleSheet(), WithAssumptions({}));
  ASSERT_EQ(projection.years.size(), 35u);
  EXPECT_EQ(ProjectionFigureText(projection.years[28][C::LoanBalance]), "233.9");
  // The last payment repays what is left: the balance is zero, or a rounding
  // error from it, never shown as "-0.0".
  EXPECT_EQ(ProjectionFigureText(projection.years[29][C::Principal]), "233.9");
  EXPECT_EQ(ProjectionFigureText(projection.years[29][C::LoanBalance]), "0.0");
  EXPECT_EQ(YearTexts(projection.years[30]),
            Texts({"506.0", "20.4", "6.0", "42.0", "0.0", "0.0", "0.0", "0.0", "437.6", "0.0",
                   "437.6", "0.0", "437.6", "9035.8", "0.0", "0.0", "2.5"}));
}

TEST(PlanProjection, TheLowestAfterTaxCashFlowAndItsYear) {
  const Projection repaired = ProjectionOf(CompletedWorkedExampleSheet(),
                                           WithAssumptions({{Assumption::MajorRepair, "300"}}));
  const auto lowest = LowestAfterTaxCashFlow(repaired);
  ASSERT_TRUE(lowest.has_value());
  // Both repair years are negative, but the rent has fallen further by year 30: −94.6 against
  // −14.8 in year 15.
  EXPECT_EQ(lowest->year, 30);  // the second repair, in the last year of the loan
  EXPECT_EQ(ProjectionFigureText(lowest->value), "-94.6");
  // With no years there is no lowest one, and the answer is nothing rather than a zero.
  EXPECT_EQ(LowestAfterTaxCashFlow(Projection{}), std::nullopt);
}

// The year is given only with its figure: a figure beyond a double, or a
// year whose figure is not a number and might be the lowest, leaves none.
TEST(PlanProjection, TheLowestHasAYearOnlyWithAValue) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<double> after_tax;
    std::optional<int> year;
  };
  const Case cases[] = {
      {"finite", {5, -3, 2, -3}, 2},
      {"a year beyond a double above", {5, kInfinity, 2}, 3},
      {"the lowest beyond a double below", {5, -kInfinity, 2}, std::nullopt},
      {"every year beyond a double above", {kInfinity, kInfinity}, std::nullopt},
      {"the first year not a number", {kNotANumber, 5, 2}, std::nullopt},
      {"a later year not a number", {5, -1, kNotANumber}, std::nullopt},
  };
  for (const Case& c : cases) {
    Projection projection;
    for (const double value : c.after_tax)
      projection.years.emplace_back()[C::AfterTaxCashFlow] = value;
    const auto lowest = LowestAfterTaxCashFlow(projection);
    EXPECT_EQ(lowest ? std::optional<int>(lowest->year) : std::nullopt, c.year) << c.name;
    if (lowest) {
      EXPECT_TRUE(ProjectionFigureText(lowest->value).has_value()) << c.name;
    }
  }
}

TEST(PlanProjection, MajorRepairFallsDueEveryCycle) {
  const Projection projection = ProjectionOf(CompletedWorkedExampleSheet(),
                                             WithAssumptions({{Assumption::MajorRepair, "300"}}));
  ASSERT_EQ(projection.years.size(), 35u);
  for (std::size_t i = 0; i < projection.years.size(); ++i) {
    const bool due = (i + 1) % 15 == 0;
    EXPECT_EQ(projection.years[i][C::MajorRepair], due ? 300 : 0) << "year " << i + 1;
  }
  // Year 15: 594.2 − 237.1 − 6 − 42 − 23.9 − 300 leaves the year below zero,
  // and the repair is deducted from the taxable income.
  EXPECT_EQ(YearTexts(projection.years[14]),
            Texts({"594.2", "23.9", "6.0", "42.0", "300.0", "237.1", "76.3", "160.8", "-14.8",
                   "263.6", "-117.6", "0.0", "-14.8", "4673.4", "2962.9", "0.0", "2.5"}));
}

// The loan is scheduled to its end for its total interest; a term beyond
// any loan (a thousand years) is not, and its total has no value.
TEST(PlanProjection, TheTotalInterestRunsToTheLoansEnd) {
  const Projection short_run =
      ProjectionOf(CompletedWorkedExampleSheet(), WithDefaultsBut({{Assumption::Years, "5"}}));
  EXPECT_EQ(ProjectionFigureText(short_run.total_interest), "2112.2");
  EXPECT_EQ(short_run.loan_end_year, 30);
  const Projection longest = ProjectionOf(WorkedExampleWithTerm("1000"), WithDefaultsBut({}));
  EXPECT_TRUE(std::isfinite(longest.total_interest));
  EXPECT_EQ(longest.loan_end_year, 1000);
  const Projection beyond = ProjectionOf(WorkedExampleWithTerm("1000.5"), WithDefaultsBut({}));
  EXPECT_EQ(ProjectionFigureText(beyond.total_interest), std::nullopt);
  EXPECT_EQ(beyond.loan_end_year, 1001);
}

// Equal principal with a prepayment that keeps the part: the principal
// reaches the balance before the term's end and pays it off there.
TEST(PlanProjection, EqualPrincipalEndsSoonerAfterAPrepayment) {
  const Projection projection = ProjectionOf(CompletedWorkedExampleSheet(),
                                             WithDefaultsBut({{Assumption::RepaymentMethod, "2"},
                                                              {Assumption::Prepayment, "1000"},
                                                              {Assumption::PrepaymentYear, "10"}}));
  // 5000 / 360 a month: after 120 months and 1000 more, 2333.3 are left,
  // 168 months of the part. The 168th leaves a rounding error of the
  // doubles, below the part, which the month after pays off: the loan's
  // last month is the 289th, in year 25, as the rules have it.
  EXPECT_EQ(ProjectionFigureText(projection.years[9][C::LoanBalance]), "2333.3");
  EXPECT_EQ(projection.loan_end_year, 25);
  EXPECT_EQ(ProjectionFigureText(projection.years[23][C::LoanBalance]), "0.0");
  EXPECT_EQ(ProjectionFigureText(projection.years[24][C::Repayment]), "0.0");
}

TEST(PlanProjection, ALoanOfTwoAndAHalfYears) {
  const Projection projection =
      ProjectionOf(WorkedExampleWithTerm("2.5"), WithAssumptions({{Assumption::Years, "5"}}));
  ASSERT_EQ(projection.years.size(), 5u);
  // A term of 30 months ends inside the third year, and a year begun counts as the end year.
  EXPECT_EQ(projection.loan_end_year, 3);
  // Twelve payments of 172.1 in each of the first two years, six in the
  // third, none after.
  EXPECT_EQ(ProjectionFigureText(projection.years[0][C::Repayment]), "2065.2");
  EXPECT_EQ(ProjectionFigureText(projection.years[2][C::Repayment]), "1032.6");
  EXPECT_EQ(ProjectionFigureText(projection.years[2][C::LoanBalance]), "0.0");
  EXPECT_EQ(projection.years[3][C::Repayment], 0);
  EXPECT_EQ(ProjectionFigureText(projection.years[3][C::CashFlow]), "589.0");
  // The principal outweighs the depreciation from the first year, and the
  // payments take the cumulative cash flow below zero at once.
  EXPECT_EQ(projection.dead_cross_year, 1);
  EXPECT_EQ(projection.cumulative_negative_year, 1);
  // Three years of payments take the sum down to about −3294; the two years without a loan then
  // bring back about 589 and 583.
  EXPECT_EQ(ProjectionFigureText(projection.years[4][C::Cumulative]), "-2122.8");
}

// Loans that end within the first year: the principal, the whole loan,
// outweighs the depreciation of 263.6 in the loan's last year, which is the
// dead cross. One month (the shortest whole term, 1/12 of a year as typed to
// the digits of a double) pays 5,000 and its month of interest at once;
// twelve payments of 422.3 repay it over the year.
TEST(PlanProjection, ALoanEndingInItsFirstYear) {
  struct Case {
    std::string_view term;
    std::string_view repayment, interest;
  };
  const Case cases[] = {
      {"0.08333333333333333", "5010.4", "10.4"},  // 5,000 × 2.5 % / 12
      {"1", "5068.0", "68.0"},
  };
  for (const Case& c : cases) {
    const Projection projection =
        ProjectionOf(WorkedExampleWithTerm(c.term), WithAssumptions({{Assumption::Years, "2"}}));
    ASSERT_EQ(projection.years.size(), 2u) << c.term;
    EXPECT_EQ(projection.loan_end_year, 1) << c.term;
    EXPECT_EQ(ProjectionFigureText(projection.years[0][C::Repayment]), c.repayment) << c.term;
    EXPECT_EQ(ProjectionFigureText(projection.years[0][C::Interest]), c.interest) << c.term;
    EXPECT_EQ(ProjectionFigureText(projection.years[0][C::Principal]), "5000.0") << c.term;
    EXPECT_EQ(ProjectionFigureText(projection.years[0][C::LoanBalance]), "0.0") << c.term;
    EXPECT_EQ(projection.years[1][C::Repayment], 0) << c.term;
    EXPECT_EQ(projection.dead_cross_year, 1) << c.term;
  }
}

TEST(PlanProjection, ANegativeDeclineRaisesTheRent) {
  const Projection projection =
      ProjectionOf(CompletedWorkedExampleSheet(),
                   WithAssumptions({{Assumption::Years, "3"}, {Assumption::RentDecline, "-2"}}));
  ASSERT_EQ(projection.years.size(), 3u);
  EXPECT_EQ(ProjectionFigureText(projection.years[1][C::Income]), "697.7");  // 684 × 1.02
  EXPECT_EQ(ProjectionFigureText(projection.years[2][C::Income]), "711.6");  // 684 × 1.02²
  // The fee moves with the rent: 27.55 × 1.02² is 28.66.
  EXPECT_EQ(ProjectionFigureText(projection.years[2][C::Fee]), "28.7");
}

TEST(PlanProjection, ANegativeTaxableIncomeSavesTax) {
  // Five years of depreciation at 1,160 a year leave a loss that saves 20 %
  // of itself on other income; from the sixth year the tax is paid.
  const Projection projection = ProjectionOf(
      CompletedWorkedExampleSheet(),
      WithAssumptions(
          {{Assumption::Years, "6"}, {Assumption::UsefulLife, "5"}, {Assumption::TaxRate, "20"}}));
  ASSERT_EQ(projection.years.size(), 6u);
  EXPECT_EQ(YearTexts(projection.years[0]),
            Texts({"684.0", "27.5", "6.0", "21.0", "0.0", "237.1", "123.7", "113.4", "392.4",
                   "1160.0", "-654.3", "-130.9", "523.2", "523.2", "4886.6", "0.0", "2.5"}));
  EXPECT_EQ(ProjectionFigureText(projection.years[5][C::Depreciation]), "0.0");
  EXPECT_EQ(ProjectionFigureText(projection.years[5][C::IncomeTax]), "93.5");
  EXPECT_EQ(ProjectionFigureText(projection.years[5][C::AfterTaxCashFlow]), "245.7");
  // With the depreciation over, the principal repaid outweighs it.
  EXPECT_EQ(projection.dead_cross_year, 6);
}

TEST(PlanProjection, AssumptionsReadAsTheSheetReads) {
  // Full-width digits and grouping, as typed with the input method on.
  const Projection projection = ProjectionOf(
      CompletedWorkedExampleSheet(),
      WithAssumptions({{Assumption::Years, "３５"}, {Assumption::MajorRepair, " 1,000 "}}));
  ASSERT_EQ(projection.years.size(), 35u);
  EXPECT_EQ(projection.years[14][C::MajorRepair], 1000);
}

// One text that an assumption must refuse, with the stop it must give.
struct RefusedAssumption {
  Assumption assumption;
  std::string text;
  ProjectionStop stop;
};

class RefusedAssumptions : public ::testing::TestWithParam<RefusedAssumption> {};

// The expected failure names no result field, as it is the assumption that stops the projection.
TEST_P(RefusedAssumptions, StopTheProjectionNamingTheAssumption) {
  const RefusedAssumption& refused = GetParam();
  const ProjectionOutcome outcome = ProjectPlan(
      CompletedWorkedExampleSheet(), WithAssumptions({{refused.assumption, refused.text}}));
  ASSERT_TRUE(std::holds_alternative<ProjectionFailure>(outcome));
  EXPECT_EQ(std::get<ProjectionFailure>(outcome),
            (ProjectionFailure{refused.stop, refused.assumption}));
}

constexpr auto kNotANumber = ProjectionStop::kAssumptionNotANumber;
constexpr auto kOutOfRange = ProjectionStop::kAssumptionOutOfRange;

INSTANTIATE_TEST_SUITE_P(
    EachBound, RefusedAssumptions,
    ::testing::Values(RefusedAssumption{Assumption::Years, "", kNotANumber},
                      RefusedAssumption{Assumption::Years, "三十五", kNotANumber},
                      RefusedAssumption{Assumption::Years, "0", kOutOfRange},
                      RefusedAssumption{Assumption::Years, "51", kOutOfRange},
                      RefusedAssumption{Assumption::Years, "35.5", kOutOfRange},
                      RefusedAssumption{Assumption::Vacancy, "-0.1", kOutOfRange},
                      RefusedAssumption{Assumption::Vacancy, "100", kOutOfRange},
                      RefusedAssumption{Assumption::RentDecline, "-100", kOutOfRange},
                      RefusedAssumption{Assumption::RentDecline, "100", kOutOfRange},
                      RefusedAssumption{Assumption::MajorRepair, "-1", kOutOfRange},
                      RefusedAssumption{Assumption::MajorRepairCycle, "0", kOutOfRange},
                      RefusedAssumption{Assumption::MajorRepairCycle, "7.5", kOutOfRange},
                      RefusedAssumption{Assumption::UsefulLife, "101", kOutOfRange},
                      RefusedAssumption{Assumption::TaxRate, "100.5", kOutOfRange},
                      RefusedAssumption{Assumption::TaxRate, "1e2", kNotANumber},
                      RefusedAssumption{Assumption::BuildingTaxReliefYears, "6", kOutOfRange},
                      RefusedAssumption{Assumption::BuildingTaxReliefYears, "2.5", kOutOfRange},
                      RefusedAssumption{Assumption::EquipmentShare, "100.1", kOutOfRange},
                      RefusedAssumption{Assumption::EquipmentShare, "-1", kOutOfRange},
                      RefusedAssumption{Assumption::EquipmentLife, "0", kOutOfRange},
                      RefusedAssumption{Assumption::TaxMethod, "2", kOutOfRange},
                      RefusedAssumption{Assumption::TaxMethod, "0.5", kOutOfRange},
                      RefusedAssumption{Assumption::TaxMethod, "累進", kNotANumber},
                      RefusedAssumption{Assumption::OtherIncome, "-1", kOutOfRange}));

// The other side of the refused bounds: a vacancy or a rise in rent must stay short of 100 %,
// whereas a tax rate of exactly 100 is allowed.
TEST(PlanProjection, TheBoundsThatAreAllowed) {
  const ProjectionOutcome outcome = ProjectPlan(
      CompletedWorkedExampleSheet(), WithAssumptions({{Assumption::Years, "50"},
                                                      {Assumption::Vacancy, "99.9"},
                                                      {Assumption::RentDecline, "-99.9"},
                                                      {Assumption::MajorRepairCycle, "100"},
                                                      {Assumption::UsefulLife, "1"},
                                                      {Assumption::TaxRate, "100"}}));
  ASSERT_TRUE(std::holds_alternative<Projection>(outcome));
  EXPECT_EQ(std::get<Projection>(outcome).years.size(), 50u);
}

// 2.55 years are 30.6 months. 0 and −5 years do give whole months, but a term has to be positive
// and they stop for the same reason.
TEST(PlanProjection, TheTermMustBeWholeMonths) {
  for (const std::string_view years : {"2.55", "0", "-5"}) {
    const ProjectionOutcome outcome =
        ProjectPlan(WorkedExampleWithTerm(years), DefaultAssumptionTexts());
    ASSERT_TRUE(std::holds_alternative<ProjectionFailure>(outcome)) << years;
    EXPECT_EQ(std::get<ProjectionFailure>(outcome).stop, ProjectionStop::kMonthsNotWhole);
  }
}

TEST(PlanProjection, AResultThatDoesNotReadNamesItsField) {
  MemoryPlanSheet sheet = CompletedWorkedExampleSheet();
  sheet.SetResultText(kYear1ManagementFee, "abc");
  // The failure carries Assumption::Years here although no assumption was at fault; the field is
  // what tells the reader where to look.
  EXPECT_EQ(std::get<ProjectionFailure>(ProjectPlan(sheet, DefaultAssumptionTexts())),
            (ProjectionFailure{ProjectionStop::kResultUnreadable, Assumption::Years,
                               kYear1ManagementFee}));
}

TEST(PlanProjection, AFigureBeyondADoubleHasNoText) {
  // A building cost near the largest double still completes the sheet; the
  // tax on its depreciation goes beyond the range and what follows from it is
  // shown as having no value, not as a failure of the projection.
  MemoryPlanSheet sheet = CompletedWorkedExampleSheet();
  // 1e308 still fits below the largest double, about 1.8e308, but 50 times it does not. The tax
  // has no value because the rate is multiplied in before the division by 100; multiplying by 0.5
  // would stay finite and change what is expected below.
  sheet.SetResultText(kTotalBuildingCost, "1" + std::string(308, '0'));
  const Projection projection = ProjectionOf(
      sheet,
      WithAssumptions(
          {{Assumption::Years, "1"}, {Assumption::TaxRate, "50"}, {Assumption::UsefulLife, "1"}}));
  ASSERT_EQ(projection.years.size(), 1u);
  EXPECT_TRUE(ProjectionFigureText(projection.years[0][C::TaxableIncome]).has_value());
  EXPECT_EQ(ProjectionFigureText(projection.years[0][C::IncomeTax]), std::nullopt);
  EXPECT_EQ(ProjectionFigureText(projection.years[0][C::Cumulative]), std::nullopt);
  EXPECT_EQ(ProjectionFigureText(std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(ProjectionFigureText(-std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(ProjectionFigureText(std::nan("")), std::nullopt);
}

// The tax on an amount by the tables: the amount cut to 1,000 yen, the
// first row whose top it does not pass, the income tax with 2.1 % and the
// resident tax of 10 %, each cut to 100 yen.
TEST(ProgressiveTax, ByTheTablesAndTheirCuts) {
  const std::pair<double, double> cases[] = {
      {-5, 0},          // a loss: no tax
      {0.09, 0},        // cut to nothing
      {195, 29.45},     // 9.75 × 1.021 = 9.95475, cut to 9.95; and 19.5
      {195.05, 29.45},  // cut to 195.0: still the first row
      {195.1, 29.47},   // the second row: 19.51 − 9.75
      {330, 56.73},     // a top belongs to its own row
      {330.1, 56.76},  {500, 108.45},   {695, 167.77},   {900, 236.41},
      {1800, 629.64},  {4000, 1748.12}, {5000, 2307.57},  // above the last top
  };
  for (const auto& [amount, tax] : cases) EXPECT_DOUBLE_EQ(ProgressiveTax(amount), tax) << amount;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ProgressiveTax(kInfinity), kInfinity);
  EXPECT_TRUE(std::isnan(ProgressiveTax(-kInfinity)));
  EXPECT_TRUE(std::isnan(ProgressiveTax(std::nan(""))));
}

// A loss takes the tax off the other income down to none, and no further.
TEST(PlanProjection, ALossSavesNoMoreThanTheOtherIncomesTax) {
  struct Case {
    std::string other_income;
    std::string_view income_tax;  // the first year's
  };
  // Five years of depreciation leave a loss of 654.3 in the first year.
  const Case cases[] = {
      {"0", "0.0"},        // nothing to take it off
      {"300", "-50.7"},    // 300's whole tax
      {"1000", "-218.6"},  // the tax of 1000 less that of 345.7
  };
  for (const Case& c : cases) {
    const Projection projection =
        ProjectionOf(CompletedWorkedExampleSheet(),
                     WithDefaultsBut({{Assumption::Years, "1"},
                                      {Assumption::UsefulLife, "5"},
                                      {Assumption::EquipmentShare, "0"},
                                      {Assumption::OtherIncome, c.other_income}}));
    ASSERT_EQ(projection.years.size(), 1u);
    EXPECT_EQ(ProjectionFigureText(projection.years[0][C::TaxableIncome]), "-654.3");
    EXPECT_EQ(ProjectionFigureText(projection.years[0][C::IncomeTax]), c.income_tax)
        << c.other_income;
  }
}

TEST(PlanProjection, TheBuildingTaxIsHalvedForItsReliefYears) {
  for (const int relief : {0, 3, 5}) {
    const Projection projection = ProjectionOf(
        CompletedWorkedExampleSheet(),
        WithDefaultsBut({{Assumption::Years, "6"},
                         {Assumption::BuildingTaxReliefYears, std::to_string(relief)}}));
    ASSERT_EQ(projection.years.size(), 6u);
    for (int t = 1; t <= 6; ++t) {
      EXPECT_EQ(ProjectionFigureText(projection.years[t - 1][C::BuildingTax]),
                t <= relief ? "21.0" : "42.0")
          << relief << " years, year " << t;
    }
  }
}

// The body and the equipment each over its own life: 5800 × 0.7 / 22 and
// 5800 × 0.3 / 10 until year 10, the body alone until 22, then none.
TEST(PlanProjection, TheEquipmentIsDepreciatedOverItsOwnLife) {
  const Projection projection = ProjectionOf(
      CompletedWorkedExampleSheet(),
      WithDefaultsBut({{Assumption::EquipmentShare, "30"}, {Assumption::EquipmentLife, "10"}}));
  ASSERT_EQ(projection.years.size(), 35u);
  EXPECT_EQ(ProjectionFigureText(projection.years[9][C::Depreciation]), "358.5");
  EXPECT_EQ(ProjectionFigureText(projection.years[10][C::Depreciation]), "184.5");
  EXPECT_EQ(ProjectionFigureText(projection.years[21][C::Depreciation]), "184.5");
  EXPECT_EQ(ProjectionFigureText(projection.years[22][C::Depreciation]), "0.0");
}

TEST(PlanProjection, WhatTheFiguresLeaveOut) {
  struct Case {
    std::vector<std::pair<Assumption, std::string>> changes;
    bool leaves_out;
  };
  const Case cases[] = {
      {{{Assumption::MajorRepair, "300"}}, false},
      {{}, true},                                                                // no repairs
      {{{Assumption::MajorRepair, "300"}, {Assumption::TaxMethod, "0"}}, true},  // at 0 %
      {{{Assumption::MajorRepair, "300"},
        {Assumption::TaxMethod, "0"},
        {Assumption::TaxRate, "20"}},
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectionOf(CompletedWorkedExampleSheet(), WithDefaultsBut(c.changes))
                  .leaves_out_repairs_or_tax,
              c.leaves_out);
  }
}

// Rounding has to work on the exact binary value. Multiplying by ten first would turn 0.35 into
// exactly 3.5 and give "0.4" instead of "0.3".
TEST(ProjectionFigureText, RoundsHalfToEvenOnTheExactValue) {
  const std::pair<double, std::string_view> cases[] = {
      {0.25, "0.2"},        // an exact half: to the even tenth
      {0.75, "0.8"},        //
      {0.35, "0.3"},        // just below the half in binary
      {29 * 0.95, "27.5"},  // likewise: the first year's fee
      {-0.04, "0.0"},       // rounds to zero: no minus sign
      {-0.05, "-0.1"},      // just beyond the half
      {1e20, "100000000000000000000.0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ProjectionFigureText(value), text) << value;
}

}  // namespace
}  // namespace plan
