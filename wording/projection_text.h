#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/plan_projection.h"
#include "calc/plan_sheet.h"

namespace plan {

// The words of the plan over the years: the window 「長期収支」, its page,
// its worksheet and its block of the copied plan.

inline constexpr std::string_view kProjectionTitle = "長期収支";

// "試算期間", "空室率", "家賃下落率（年）".
std::string_view AssumptionCaption(Assumption assumption);

// The unit the assumption is typed in: "年", "％", "万円".
std::string_view AssumptionUnit(Assumption assumption);

// The column's caption: "収入", "固資税・土地", "税引後CF".
std::string_view ProjectionColumnCaption(ProjectionColumn column);

// The heading of the table's column of years.
inline constexpr std::string_view kProjectionYearHeading = "年数";

// The summary's captions.
inline constexpr std::string_view kLoanEndYearCaption = "返済終了";
inline constexpr std::string_view kDeadCrossYearCaption = "デッドクロス";
inline constexpr std::string_view kCumulativeNegativeYearCaption = "累計がマイナスになる年";
inline constexpr std::string_view kFirstNegativeCashFlowYearCaption =
    "税引後CFが初めてマイナスになる年";

inline constexpr std::string_view kTotalInterestCaption = "利息の総額";

// The summary in its order, each line with its caption, plan-calc's key and
// its figure: a year (the no-value dash where there is no such year) or
// the total interest with one decimal.
struct ProjectionSummaryLine {
  std::string_view caption;
  std::string_view key;  // "DeadCrossYear"
  std::string text;      // as plan-calc writes it: "30", "2112.2"
  std::string shown;     // as the window shows it: "30年目", "2112.2"
};
inline constexpr std::size_t kProjectionSummaryCount = 5;
std::array<ProjectionSummaryLine, kProjectionSummaryCount> ProjectionSummary(
    const Projection& projection);

// A plan's projection in short, where plans are compared.
inline constexpr std::string_view kFinalCumulativeCaption = "累計（最終年）";
inline constexpr std::string_view kLowestAfterTaxCashFlowCaption = "税引後CFの最低";
inline constexpr std::string_view kLowestAfterTaxCashFlowYearCaption = "税引後CFが最低の年";

// The workbook's charts of the plan over the years (a spreadsheet's chart
// has one kind of series and one value axis): the after-tax cash flow a
// column a year, and the cumulative and the loan balance as lines.
inline constexpr std::string_view kAfterTaxCashFlowChartTitle = "税引後CFの推移";
inline constexpr std::string_view kBalancesChartTitle = "累計と借入残高の推移";

// A year of the summary as a number ("30", as plan-calc writes it) and in
// words ("30年目"); the no-value dash when there is no such year.
std::string ProjectionYearText(std::optional<double> year);
std::string ProjectionYearCaption(std::optional<double> year);

// A figure as the table shows it ("684.0"): the no-value dash when it is
// beyond the range of a double.
std::string ProjectionFigureShown(double value);
// A cell of the year's table as it shows it: the rate 「2.5」, the others
// as above.
std::string ProjectionFigureShown(ProjectionColumn column, double value);

// Why a figure beside the sheet (titled calculation, 「長期収支」) was not
// calculated from the sheet: one of its fields does not read as a number.
std::string SheetFieldUnreadableMessage(FieldRef field, const PlanSheet& sheet,
                                        std::string_view calculation);

// Why the projection was not drawn up, one or two whole sentences naming
// the assumption or field at fault and what it may be:
// 「空室率には 0 以上 100 未満の数を入力してください（入力：「120」）。」
std::string ProjectionFailureMessage(const ProjectionFailure& failure, const PlanSheet& sheet,
                                     const AssumptionTexts& assumptions);

// The block 「長期収支」 of the copied plan, tab-separated and starting with
// the blank line that parts it from the block before: the assumptions (a
// caption, the text and its unit a line), the summary, then the table with
// a header line and a line a year. A projection that stopped gives its
// reason instead of the summary and the table. Every cell is written by
// AppendCell (plan_text.h), as the sheet's are.
std::string ProjectionAsTabSeparatedText(const AssumptionTexts& assumptions,
                                         const ProjectionOutcome& outcome, const PlanSheet& sheet);

}  // namespace plan
