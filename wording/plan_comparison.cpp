/*
 * Builds the table that sets several plans side by side. RowSources describes each row as a block,
 * a caption and a function that takes a plan to its figure or to the reason it has none.
 * ComparisonRows projects each plan once, runs those functions over the plans and measures each
 * figure against the first plan's; ComparisonAsTabSeparatedText writes the outcome as lines.
 * Titles are used as given, so a caller that needs them distinct passes the plans through
 * WithDistinctTitles first.
 */
#include "plan_comparison.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <variant>

#include "calc/plan_projection.h"
#include "calc/text_difference.h"
#include "captions.h"
#include "document_text.h"
#include "figure_text.h"
#include "indicator_captions.h"
#include "plan_figures.h"
#include "plan_text.h"
#include "projection_text.h"
#include "spoken_text.h"

namespace plan {
namespace {

// ComparisonRow keeps its block as a string_view, so a block's name must outlive the rows, as
// these constants do; a string built in a function would not.
constexpr std::string_view kResultsBlock = "主な結果";
constexpr std::string_view kStressBlock = "金利上昇・空室";

// The results most people judge a plan by.
constexpr auto kComparedResults =
    std::to_array({kTotalBuildingCost, kAnnualIncome, kMonthlyRepayment, kMonthlyBalance,
                   kAnnualBalance, kYear5NetIncome, kYear30Accumulated});

// The stress cells shown: a tenth of the units empty with the rate a point
// higher, and a fifth empty with two points.
constexpr std::pair<int, int> kComparedStress[] = {{90, 1}, {80, 2}};

// A plan's figure in a row: its text, or none and why.
struct Figure {
  // None and an empty text are different: an input left empty is a figure with empty text, and the
  // reason is passed on only when there is no text at all.
  std::optional<std::string> text;
  std::string reason;
};

// A plan with what its rows read beside its texts, drawn up once for all
// of its rows: its projection, or why it has none.
struct PlanOfRows {
  // Refers into the caller's span without copying, so a PlanOfRows must not outlive the plans.
  const ComparedPlan& plan;
  std::variant<Projection, std::string> projection;
};

using FigureOf = std::function<Figure(const PlanOfRows&)>;

// The figure of a plan whose calculation is current, else the reason.
Figure FromCompleted(const ComparedPlan& plan,
                     const std::function<std::optional<std::string>(const ComparedPlan&)>& text) {
  if (!plan.completed) return {std::nullopt, plan.why_no_figures};
  return {text(plan), {}};
}

struct RowSource {
  std::string_view block;
  std::string caption;
  FigureOf figure;
};

// The order of the push_backs is the order of the table, so a new row belongs beside the others of
// its block. Nothing here depends on the plans, which is why each plan gets the same rows.
std::vector<RowSource> RowSources() {
  std::vector<RowSource> rows;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    // Reads the inputs without asking whether the plan was completed, so they appear even for a
    // plan that has no results.
    rows.push_back({kComparisonInputsBlock, InputName(kInputFields[i]), [i](const PlanOfRows& of) {
                      return Figure{of.plan.inputs[i], {}};
                    }});
  }
  for (const int result : kComparedResults) {
    rows.push_back(
        {kResultsBlock, FieldCaption({FieldArray::Lbl, result}), [result](const PlanOfRows& of) {
           return FromCompleted(of.plan, [result](const ComparedPlan& p) {
             return std::optional(p.completed->ResultText(result));
           });
         }});
  }
  for (std::size_t i = 0; i < kIndicators.size(); ++i) {
    rows.push_back({kIndicatorsTitle, std::string(IndicatorCaption(kIndicators[i])),
                    [i](const PlanOfRows& of) {
                      return FromCompleted(of.plan, [i](const ComparedPlan& p) {
                        // A completed plan without figures, or with an indicator that has no
                        // value, gives a cell with neither text nor reason; the stress rows below
                        // give why_no_figures when the figures are absent.
                        return p.figures ? p.figures->indicator_texts[i] : std::nullopt;
                      });
                    }});
  }
  for (const auto& stress : kComparedStress) {
    // Named copies: a lambda cannot capture a structured binding before C++20's fix.
    const int occupancy = stress.first;
    const int rise = stress.second;
    rows.push_back(
        {kStressBlock, StressCellName({occupancy, rise, std::nullopt, std::nullopt, nullptr}),
         [occupancy, rise](const PlanOfRows& of) -> Figure {
           const ComparedPlan& plan = of.plan;
           if (!plan.completed || !plan.figures) return {std::nullopt, plan.why_no_figures};
           // Found by its occupancy and rise, not by its place, so the order of the stress table
           // does not matter here. A pair in kComparedStress that the table lacks falls through to
           // a cell without text or reason.
           for (const StressCell& cell : plan.figures->stress_cells) {
             if (cell.occupancy == occupancy && cell.rate_rise == rise)
               return {cell.text, cell.text ? std::string() : StressCellExplanation(cell)};
           }
           return {std::nullopt, {}};
         }});
  }
  // The projection's summary, each from the plan's own assumptions.
  const auto from_projection = [](std::function<std::optional<std::string>(const Projection&)> of) {
    // Captures the function by copy, because the parameter is gone once from_projection returns
    // while the row still calls it later.
    return [of](const PlanOfRows& plan) -> Figure {
      if (auto* why = std::get_if<std::string>(&plan.projection)) return {std::nullopt, *why};
      return {of(std::get<Projection>(plan.projection)), {}};
    };
  };
  const auto year = [](std::optional<double> y) -> std::optional<std::string> {
    // A year that does not occur stays none, so its cell is treated as having no figure and
    // ProjectionYearText is not asked for words.
    if (!y) return std::nullopt;
    return ProjectionYearText(y);
  };
  rows.push_back({kProjectionTitle, std::string(kFinalCumulativeCaption),
                  from_projection([](const Projection& p) -> std::optional<std::string> {
                    // Calling back() on an empty vector is undefined, so this check must come
                    // first. The last year's cumulative figure is the total over the whole
                    // projection.
                    if (p.years.empty()) return std::nullopt;
                    return ProjectionFigureText(p.years.back()[ProjectionColumn::Cumulative]);
                  })});
  rows.push_back({kProjectionTitle, std::string(kLoanEndYearCaption),
                  from_projection([year](const Projection& p) { return year(p.loan_end_year); })});
  rows.push_back(
      {kProjectionTitle, std::string(kDeadCrossYearCaption),
       from_projection([year](const Projection& p) { return year(p.dead_cross_year); })});
  rows.push_back(
      {kProjectionTitle, std::string(kCumulativeNegativeYearCaption),
       from_projection([year](const Projection& p) { return year(p.cumulative_negative_year); })});
  rows.push_back({kProjectionTitle, std::string(kLowestAfterTaxCashFlowCaption),
                  from_projection([](const Projection& p) -> std::optional<std::string> {
                    const auto lowest = LowestAfterTaxCashFlow(p);
                    if (!lowest) return std::nullopt;
                    return ProjectionFigureText(lowest->value);
                  })});
  rows.push_back({kProjectionTitle, std::string(kLowestAfterTaxCashFlowYearCaption),
                  from_projection([year](const Projection& p) -> std::optional<std::string> {
                    const auto lowest = LowestAfterTaxCashFlow(p);
                    if (!lowest) return std::nullopt;
                    return year(lowest->year);
                  })});
  return rows;
}

}  // namespace

std::variant<Projection, std::string> ProjectionOfComparedPlan(const ComparedPlan& plan) {
  if (!plan.completed) return plan.why_no_figures;
  ProjectionOutcome outcome = ProjectPlan(*plan.completed, plan.further.assumptions);
  if (const auto* failure = std::get_if<ProjectionFailure>(&outcome))
    return ProjectionFailureMessage(*failure, *plan.completed, plan.further.assumptions);
  return std::get<Projection>(std::move(outcome));
}

// Runs its own projection and drops the reason for a failure: a plan not completed and one whose
// projection fails both give an empty vector. Element 0 is year 1.
std::vector<double> CumulativeAfterTax(const ComparedPlan& plan) {
  std::vector<double> cumulative;
  if (!plan.completed) return cumulative;
  const ProjectionOutcome outcome = ProjectPlan(*plan.completed, plan.further.assumptions);
  const auto* projection = std::get_if<Projection>(&outcome);
  if (projection == nullptr) return cumulative;
  cumulative.reserve(projection->years.size());
  for (const ProjectionYear& year : projection->years)
    cumulative.push_back(year[ProjectionColumn::Cumulative]);
  return cumulative;
}

std::vector<ComparisonRow> ComparisonRows(std::span<const ComparedPlan> plans) {
  std::vector<PlanOfRows> of_rows;
  of_rows.reserve(plans.size());
  // Projected once for each plan before the rows are drawn up, since six rows read the same
  // projection.
  for (const ComparedPlan& plan : plans) of_rows.push_back({plan, ProjectionOfComparedPlan(plan)});
  std::vector<ComparisonRow> rows;
  for (const RowSource& source : RowSources()) {
    ComparisonRow row{source.block, source.caption, {}};
    std::optional<std::string> first;
    for (std::size_t i = 0; i < plans.size(); ++i) {
      const Figure figure = source.figure(of_rows[i]);
      ComparisonCell cell;
      cell.text = ShownFigure(figure.text);
      if (!figure.text) cell.reason = figure.reason;
      if (i == 0) {
        first = figure.text;
      } else if (figure.text != first) {
        cell.differs = true;
        if (first && figure.text)
          cell.difference = SignedDifferenceText(*first, *figure.text).value_or(std::string());
      }
      row.cells.push_back(std::move(cell));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string ComparisonAsTabSeparatedText(std::span<const ComparedPlan> plans) {
  // Each cell as the copied plan writes it, so that no name or typed text
  // can break a row or start a formula.
  std::string text;
  for (const ComparedPlan& plan : plans) {
    // The tab before each title leaves the first cell empty, above the captions, so that the
    // titles stand over their own columns.
    text.push_back('\t');
    AppendCell(text, plan.title);
  }
  text.push_back('\n');
  for (const ComparisonRow& row : ComparisonRows(plans)) {
    AppendCell(text, row.caption);
    for (const ComparisonCell& cell : row.cells) {
      text.push_back('\t');
      AppendCell(text, cell.text);
    }
    text.push_back('\n');
  }
  return text;
}

std::vector<std::string> NumberedWhereShared(std::vector<std::string> titles) {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const auto before = titles.begin() + static_cast<std::ptrdiff_t>(i);
    // Only titles before this one are searched, so the first of a shared title keeps it. A new
    // number is then checked against the whole list, later titles included: "A", "A", "A 2"
    // becomes "A", "A 3", "A 2".
    if (std::find(titles.begin(), before, titles[i]) == before) continue;
    for (int number = 2;; ++number) {
      // Room for any 32-bit int. std::to_chars writes no terminating null, so the string is built
      // up to written.ptr.
      char digits[12];
      const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
      std::string numbered = titles[i] + " " + std::string(digits, written.ptr);
      if (std::find(titles.begin(), titles.end(), numbered) == titles.end()) {
        titles[i] = std::move(numbered);
        break;
      }
    }
  }
  return titles;
}

std::vector<ComparedPlan> WithDistinctTitles(std::vector<ComparedPlan> plans) {
  const auto count = [&plans](const std::string& title) {
    return std::count_if(plans.begin(), plans.end(),
                         [&title](const ComparedPlan& p) { return p.title == title; });
  };
  // A shared title first takes the file's name beside it, as a window's
  // title shows a plan; a plan named after its own file gains nothing by it.
  std::vector<std::string> titles;
  // The new titles are collected apart because count reads plans. Were the first of two shared
  // titles changed in place, the second would count as unique and miss its file name. Plans that
  // share both title and file name still clash here and get a number next.
  for (const ComparedPlan& p : plans) {
    titles.push_back(count(p.title) > 1 && !p.file_name.empty() && p.file_name != p.title
                         ? PlanLabel(p.title, p.file_name)
                         : p.title);
  }
  titles = NumberedWhereShared(std::move(titles));
  for (std::size_t i = 0; i < plans.size(); ++i) plans[i].title = std::move(titles[i]);
  return plans;
}

}  // namespace plan
