/*
 * Puts the projection into words: captions, units, summary lines, table cells, failure messages
 * and the tab-separated block of the copied plan. ProjectionAsTabSeparatedText draws on the other
 * functions: it writes the assumptions as typed, then either the failure's message or the summary
 * and the table of years. Captions and units of assumptions come from the table of further inputs,
 * while column captions are set here. Nothing is calculated or stored; the functions format the
 * projection, sheet and assumption texts they are given, which must belong to the same calculation
 * for a message to quote the right text.
 */
#include "projection_text.h"

#include <utility>

#include "calc/number_text.h"
#include "captions.h"
#include "figure_text.h"
#include "further_input_captions.h"
#include "message_quote.h"
#include "number_range_text.h"
#include "plan_text.h"
#include "text_template.h"

namespace plan {

std::string_view AssumptionCaption(Assumption assumption) {
  return FurtherInputCaption(FurtherInputPosition(assumption));
}

std::string_view AssumptionUnit(Assumption assumption) {
  return FurtherInputWordsAt(FurtherInputPosition(assumption)).unit;
}

std::string_view ProjectionColumnCaption(ProjectionColumn column) {
  // There is no default case, so a compiler that checks switches over enums can report a column
  // added without a caption.
  switch (column) {
    case ProjectionColumn::Income:
      return "収入";
    case ProjectionColumn::Fee:
      return "管理費";
    case ProjectionColumn::LandTax:
      return "固資税・土地";
    case ProjectionColumn::BuildingTax:
      return "固資税・建物";
    case ProjectionColumn::MajorRepair:
      return "大規模修繕";
    case ProjectionColumn::Repayment:
      return "返済額";
    case ProjectionColumn::Interest:
      return "利息";
    case ProjectionColumn::Principal:
      return "元金";
    case ProjectionColumn::CashFlow:
      return "税引前CF";
    case ProjectionColumn::Depreciation:
      return "減価償却";
    case ProjectionColumn::TaxableIncome:
      return "不動産所得";
    case ProjectionColumn::IncomeTax:
      return "所得税等";
    case ProjectionColumn::AfterTaxCashFlow:
      return "税引後CF";
    case ProjectionColumn::Cumulative:
      return "累計";
    case ProjectionColumn::LoanBalance:
      return "借入残高";
    case ProjectionColumn::Prepayment:
      return "繰上返済";
    case ProjectionColumn::Rate:
      return "金利";
  }
  // A value outside the cases above gets an empty caption.
  return {};
}

std::array<ProjectionSummaryLine, kProjectionSummaryCount> ProjectionSummary(
    const Projection& projection) {
  // Both texts are made from the same optional, so the plain year and the worded one cannot
  // disagree: 23 gives "23" and 「23年目」, and no value gives the dash in both.
  const auto year = [](std::string_view caption, std::string_view key, std::optional<double> t) {
    return ProjectionSummaryLine{caption, key, ProjectionYearText(t), ProjectionYearCaption(t)};
  };
  // Widens a whole year to the double that the year texts take; a missing year stays missing and
  // does not become 0.
  const auto whole = [](std::optional<int> t) {
    return t ? std::optional<double>(*t) : std::nullopt;
  };
  // The total interest has no separate worded form, so one string serves as both text and shown.
  const std::string interest = ProjectionFigureShown(projection.total_interest);
  // The order here is the order of the lines in the copied plan. The array's size is fixed by
  // kProjectionSummaryCount: one entry too many does not compile, but one too few leaves an empty
  // last line without an error, so the count has to change along with the list.
  return {{
      year(kLoanEndYearCaption, "LoanEndYear", projection.loan_end_year),
      year(kDeadCrossYearCaption, "DeadCrossYear", whole(projection.dead_cross_year)),
      year(kCumulativeNegativeYearCaption, "CumulativeNegativeYear",
           whole(projection.cumulative_negative_year)),
      year(kFirstNegativeCashFlowYearCaption, "FirstNegativeCashFlowYear",
           whole(projection.first_negative_cash_flow_year)),
      {kTotalInterestCaption, "TotalInterest", interest, interest},
  }};
}

std::string ProjectionYearText(std::optional<double> year) {
  return year ? GeneralNumberText(*year) : std::string(kNoValueText);
}

// The dash stands alone when there is no year; only a real year goes through the template that
// adds 年目.
std::string ProjectionYearCaption(std::optional<double> year) {
  return year ? FillTemplate("{1}年目", {GeneralNumberText(*year)}) : std::string(kNoValueText);
}

std::string ProjectionFigureShown(double value) { return ShownFigure(ProjectionFigureText(value)); }

// The column decides how the number is written, so table cells go through this overload; the one
// above is for a figure that belongs to no column, such as the total interest.
std::string ProjectionFigureShown(ProjectionColumn column, double value) {
  return ShownFigure(ProjectionCellText(column, value));
}

std::string SheetFieldUnreadableMessage(FieldRef field, const PlanSheet& sheet,
                                        std::string_view calculation) {
  // The arguments fill {1}, {2} and {3} in this order: the field's caption, its text as quoted for
  // a message, and the name of the calculation that could not be done.
  return FillTemplate("「{1}」の「{2}」を数値として読み取れないため、{3}を計算できません。",
                      {FieldCaption(field), QuoteForMessage(FieldText(sheet, field)), calculation});
}

std::string ProjectionFailureMessage(const ProjectionFailure& failure, const PlanSheet& sheet,
                                     const AssumptionTexts& assumptions) {
  // The stop tells which member of the failure is read: the assumption for the first two cases,
  // the field for the two unreadable ones, and neither for the months.
  switch (failure.stop) {
    case ProjectionStop::kAssumptionNotANumber:
    case ProjectionStop::kAssumptionOutOfRange:
      // Both stops share one message per kind, since a sentence naming what is accepted answers an
      // unreadable text as well as a number out of range. A choice has no range to name, so it is
      // handled first.
      if (KindOf(failure.assumption) == FurtherInputKind::kChoice) {
        return RefusedFurtherChoiceMessage(FurtherInputPosition(failure.assumption),
                                           assumptions[AssumptionPosition(failure.assumption)]);
      }
      return RefusedNumberMessage(AssumptionCaption(failure.assumption),
                                  RangeOf(failure.assumption),
                                  assumptions[AssumptionPosition(failure.assumption)]);
    // The field is an index without its array, so the stop has to supply it: Text1 for an input,
    // Lbl for a result. Mixing them up would name and quote another field.
    case ProjectionStop::kInputUnreadable:
      return SheetFieldUnreadableMessage({FieldArray::Text1, failure.field}, sheet,
                                         kProjectionTitle);
    case ProjectionStop::kResultUnreadable:
      return SheetFieldUnreadableMessage({FieldArray::Lbl, failure.field}, sheet, kProjectionTitle);
    // Example: 2.5 years make 30 months and can be scheduled, while 2.3 years make 27.6 and
    // cannot. The field is always the repayment years, so it is named directly.
    case ProjectionStop::kMonthsNotWhole:
      return FillTemplate(
          "長期収支は借入金を月ごとに返済して計算するため、「{1}」は 12 倍すると 1 以上の整数"
          "（月数）になる年数にしてください（入力：「{2}」）。",
          {FieldCaption({FieldArray::Text1, kRepaymentYears}),
           QuoteForMessage(sheet.InputText(kRepaymentYears))});
  }
  return {};
}

std::string ProjectionAsTabSeparatedText(const AssumptionTexts& assumptions,
                                         const ProjectionOutcome& outcome, const PlanSheet& sheet) {
  // This gives an empty line only when the text before it ends with a line break, as the plan
  // table's last row does.
  std::string text = "\n";
  AppendRow(text, {kProjectionTitle});
  for (const Assumption assumption : kAssumptions) {
    // Two indexes are in use: AssumptionPosition for the typed texts and FurtherInputPosition for
    // the table of captions and notes. They are not interchangeable. The text is written as typed,
    // even when it was refused.
    const std::string& typed = assumptions[AssumptionPosition(assumption)];
    AppendRow(text, {AssumptionCaption(assumption), typed,
                     FurtherInputNote(FurtherInputPosition(assumption), typed)});
  }
  // The assumptions are already written at this point, so the reason stands below the texts it
  // speaks of. Returning here also keeps std::get below from throwing on an outcome that holds a
  // failure.
  if (const auto* failure = std::get_if<ProjectionFailure>(&outcome)) {
    AppendRow(text, {ProjectionFailureMessage(*failure, sheet, assumptions)});
    return text;
  }
  const Projection& projection = std::get<Projection>(outcome);
  for (const ProjectionSummaryLine& summary : ProjectionSummary(projection))
    AppendRow(text, {summary.caption, summary.shown});
  text.append("\n");
  AppendCell(text, kProjectionYearHeading);
  // The header and the rows below loop over the same kProjectionColumns, which keeps every figure
  // under its own caption.
  for (const ProjectionColumn column : kProjectionColumns) {
    text.push_back('\t');
    AppendCell(text, ProjectionColumnCaption(column));
  }
  text.push_back('\n');
  for (std::size_t i = 0; i < projection.years.size(); ++i) {
    // The years are stored from index 0, so years[0] is written as 「1年目」.
    AppendCell(text, ProjectionYearCaption(static_cast<double>(i + 1)));
    for (const ProjectionColumn column : kProjectionColumns) {
      text.push_back('\t');
      AppendCell(text, ProjectionFigureShown(column, projection.years[i][column]));
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace plan
