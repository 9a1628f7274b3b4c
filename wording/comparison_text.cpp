/*
 * Turns compared plans into a table of words. CompareColumns works out one column of figures per
 * plan, ComparisonColumnCells turns a column into cells measured against the first plan's column,
 * and ComparisonRowsOfCells turns the columns of cells into rows under fixed heads. What holds
 * this together is the order of ComparedRows(): position r means the same row in a column's
 * figures, in its cells and in the heads. The two title functions at the end stand apart from the
 * table and only make plan names distinct.
 */
#include "comparison_text.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "calc/text_difference.h"
#include "captions.h"
#include "document_text.h"
#include "estate_text.h"
#include "figure_text.h"
#include "further_input_captions.h"
#include "indicator_captions.h"
#include "plan_figures.h"
#include "plan_text.h"
#include "projection_text.h"
#include "spoken_text.h"

namespace plan {
namespace {

std::string_view ResultCaptionTail(int result) {
  // The sheet's own 30-year figure follows its classic rules, unlike the
  // projection's rows beside it.
  return result == kYear30Accumulated ? "（計画表）" : "";
}

// A further input's caption with its unit, as its field shows the unit
// beside it: 「空室率（％）」, 「家賃下落率（年・％）」; a caption that
// names its unit keeps it as it is.
std::string FurtherInputRowCaption(std::size_t position) {
  const FurtherInputWords& words = FurtherInputWordsAt(position);
  std::string caption(words.caption);
  if (words.unit.empty() || caption.find(words.unit) != std::string::npos) return caption;
  constexpr std::string_view kClose = "）";
  // A caption that already ends in a bracket takes the unit inside it: 「家賃下落率（年）」 with 「％」 becomes
  // 「家賃下落率（年・％）」. The closing bracket takes several bytes, so the insertion point goes back by its
  // whole size, not by one, or the character would be split.
  if (caption.ends_with(kClose)) {
    caption.insert(caption.size() - kClose.size(), "・" + std::string(words.unit));
    return caption;
  }
  return caption + "（" + std::string(words.unit) + "）";
}

// A further input's text as the comparison shows it: a switch or a choice
// in its words (「あり」, 「使う」, 「累進」); any other text as typed.
std::string FurtherInputShown(std::size_t position, const std::string& text) {
  // A text that is none of the choices has no word of its own and is shown as typed, just as a
  // yes/no text that is neither is below.
  if (FurtherInputKindAt(position) == FurtherInputKind::kChoice)
    return std::string(FurtherInputChoiceWord(position, text).value_or(text));
  if (FurtherInputKindAt(position) != FurtherInputKind::kYesNo) return text;
  const std::optional<bool> yes = YesNoOf(text);
  if (!yes) return text;
  const FurtherInputWords& words = FurtherInputWordsAt(position);
  return std::string(*yes ? words.yes_word : words.no_word);
}

// A row of a yes/no input or a choice: its cells differ in words, not by
// a number.
bool IsSwitch(const ComparedRow& row) {
  // The kind has to be tested first: row.index is a further input's position only in rows of that
  // kind, and elsewhere it counts in another list.
  return row.kind == ComparedRowKind::kFurtherInput &&
         FurtherInputKindAt(row.index) != FurtherInputKind::kNumber;
}

std::string_view ComparedProjectionFigureCaption(ComparedProjectionFigure summary) {
  switch (summary) {
    case ComparedProjectionFigure::kFinalCumulative:
      return kFinalCumulativeCaption;
    case ComparedProjectionFigure::kLoanEndYear:
      return kLoanEndYearCaption;
    case ComparedProjectionFigure::kDeadCrossYear:
      return kDeadCrossYearCaption;
    case ComparedProjectionFigure::kCumulativeNegativeYear:
      return kCumulativeNegativeYearCaption;
    case ComparedProjectionFigure::kFirstNegativeCashFlowYear:
      return kFirstNegativeCashFlowYearCaption;
    case ComparedProjectionFigure::kLowestAfterTaxCashFlow:
      return kLowestAfterTaxCashFlowCaption;
    case ComparedProjectionFigure::kLowestAfterTaxCashFlowYear:
      return kLowestAfterTaxCashFlowYearCaption;
    case ComparedProjectionFigure::kTotalInterest:
      return kTotalInterestCaption;
  }
  return {};
}

std::string_view ComparedEstateFigureCaption(ComparedEstateFigure summary) {
  switch (summary) {
    case ComparedEstateFigure::kTaxSavedAtCompletion:
      return "相続税の総額の差（完成時）";
    case ComparedEstateFigure::kPayableSavedAtCompletion:
      return "納める相続税の差（完成時）";
    case ComparedEstateFigure::kTaxSavedAfterTenYears:
      return "相続税の総額の差（10年後）";
    case ComparedEstateFigure::kPayableSavedAfterTenYears:
      return "納める相続税の差（10年後）";
  }
  return {};
}

// Why a plan's cell shows the dash, in words; empty where the rule itself
// gives no figure (a loan that never crosses its depreciation).
std::string WhyNoFigure(const ComparedFigure& figure, const ComparedPlan& plan,
                        const ComparedColumn& column) {
  // Picks the wording by the cause recorded with the figure. A message is built only when the data
  // it reads is present: the failure itself and the completed plan, or the stress cell's index and
  // the plan's figures. If either is absent the reason stays empty and the cell shows the dash
  // alone, as it also does for kBeyondRange.
  switch (figure.why) {
    case NoFigure::kNone:
    case NoFigure::kBeyondRange:
      return {};
    case NoFigure::kNotCurrent:
      return plan.why_no_figures;
    case NoFigure::kProjectionRefused:
      if (!column.projection_failure || !plan.completed) return {};
      return ProjectionFailureMessage(*column.projection_failure, *plan.completed,
                                      plan.further.assumptions);
    case NoFigure::kEstimateRefused:
      if (!column.estate_failure || !plan.completed) return {};
      return EstateFailureMessage(*column.estate_failure, *plan.completed, plan.further.estate);
    case NoFigure::kStressCellRefused:
      if (!figure.stress_cell || !plan.figures) return {};
      return StressCellExplanation(plan.figures->stress_cells[*figure.stress_cell]);
    case NoFigure::kNoSuchYear:
      return "試算期間が10年に満たないため、10年後の試算はありません。";
  }
  return {};
}

}  // namespace

std::string_view ComparedRowBlock(const ComparedRow& row) {
  switch (row.kind) {
    case ComparedRowKind::kInput:
      return kComparisonInputsBlock;
    case ComparedRowKind::kResult:
      return kComparisonResultsBlock;
    case ComparedRowKind::kIndicator:
      return kIndicatorsTitle;
    case ComparedRowKind::kStress:
      return kComparisonStressBlock;
    case ComparedRowKind::kProjectionFigure:
      return kProjectionTitle;
    case ComparedRowKind::kFurtherInput:
      // Further inputs are numbered in one run with the assumptions first, so an index below the
      // size of kAssumptions is an assumption and the rest belong to the estate block, which the
      // estate figures share.
      return row.index < kAssumptions.size() ? kComparisonAssumptionsBlock : kComparisonEstateBlock;
    case ComparedRowKind::kEstateFigure:
      return kComparisonEstateBlock;
  }
  return {};
}

std::string ComparedRowCaption(const ComparedRow& row) {
  // What row.index counts depends on the kind: for an input it is a position in kInputFields, for
  // a result the number of the Lbl field itself, for an indicator or a stress row a position in
  // that kind's own table. A new kind needs a case here and in ComparedRowBlock, or its rows get
  // an empty caption and block.
  switch (row.kind) {
    case ComparedRowKind::kInput:
      return InputName(kInputFields[row.index]);
    case ComparedRowKind::kResult: {
      const int result = static_cast<int>(row.index);
      return FieldCaption({FieldArray::Lbl, result}) + std::string(ResultCaptionTail(result));
    }
    case ComparedRowKind::kIndicator:
      return std::string(IndicatorCaption(kIndicators[row.index]));
    case ComparedRowKind::kStress: {
      const ComparedStress& stress = kComparedStress[row.index];
      return StressCellName(
          {stress.occupancy, stress.rate_rise, std::nullopt, std::nullopt, nullptr});
    }
    case ComparedRowKind::kProjectionFigure:
      return std::string(ComparedProjectionFigureCaption(ComparedProjectionFigureAt(row.index)));
    case ComparedRowKind::kFurtherInput:
      return FurtherInputRowCaption(row.index);
    case ComparedRowKind::kEstateFigure:
      return std::string(ComparedEstateFigureCaption(ComparedEstateFigureAt(row.index)));
  }
  return {};
}

std::vector<ComparedColumn> CompareColumns(std::span<const ComparedPlan> plans) {
  std::vector<ComparedColumn> columns;
  columns.reserve(plans.size());
  for (const ComparedPlan& plan : plans) columns.push_back(CompareColumn(plan));
  return columns;
}

std::vector<ComparisonRow> ComparisonRows(std::span<const ComparedPlan> plans) {
  const std::vector<ComparedColumn> columns = CompareColumns(plans);
  return ComparisonRows(plans, columns);
}

// Builds one plan's cells in row order. Both column and first must hold a figure for each compared
// row, as they are read by position without a check. With first null no cell is marked as
// differing, which is how the first plan itself is drawn up.
std::vector<ComparisonCell> ComparisonColumnCells(const ComparedPlan& plan,
                                                  const ComparedColumn& column,
                                                  const ComparedColumn* first) {
  const std::span<const ComparedRow> compared = ComparedRows();
  std::vector<ComparisonCell> cells;
  cells.reserve(compared.size());
  for (std::size_t r = 0; r < compared.size(); ++r) {
    const ComparedRow& source = compared[r];
    const ComparedFigure& figure = column.figures[r];
    ComparisonCell cell;
    cell.text = ShownFigure(figure.text);
    if (!figure.text) cell.reason = WhyNoFigure(figure, plan, column);
    // The texts are compared, not their values, so 「5」 and 「5.0」 differ. Two missing figures count
    // as equal; a figure against a missing one differs, but has no amount to show.
    if (first != nullptr && figure.text != first->figures[r].text) {
      const std::optional<std::string>& reference = first->figures[r].text;
      cell.differs = true;
      // Both figures must be there before they are dereferenced. Where no difference can be formed
      // from the two texts, the cell stays marked as differing with an empty difference.
      if (reference && figure.text && !IsSwitch(source))
        cell.difference = SignedDifferenceText(*reference, *figure.text).value_or(std::string());
    }
    // Replaces only the text on show; the comparison above used the typed text. A missing figure
    // is left out, so its dash stays.
    if (source.kind == ComparedRowKind::kFurtherInput && figure.text)
      cell.text = FurtherInputShown(source.index, *figure.text);
    cells.push_back(std::move(cell));
  }
  return cells;
}

// Turns cells held plan by plan into rows with one cell per plan. Each column needs at least as
// many cells as there are heads, since column[r] is not checked; ComparisonColumnCells gives that
// many. With no columns, the rows come back with their heads and no cells.
std::vector<ComparisonRow> ComparisonRowsOfCells(
    std::span<const std::vector<ComparisonCell>> columns) {
  // The rows' heads are the same for any plans: put into words once.
  static const std::vector<ComparisonRow> heads = [] {
    std::vector<ComparisonRow> rows;
    for (const ComparedRow& source : ComparedRows()) {
      rows.push_back({ComparedRowBlock(source),
                      ComparedRowCaption(source),
                      {},
                      source.kind == ComparedRowKind::kInput ||
                          source.kind == ComparedRowKind::kFurtherInput});
    }
    return rows;
  }();
  std::vector<ComparisonRow> rows;
  rows.reserve(heads.size());
  for (std::size_t r = 0; r < heads.size(); ++r) {
    ComparisonRow row = heads[r];
    row.cells.reserve(columns.size());
    for (const std::vector<ComparisonCell>& column : columns) row.cells.push_back(column[r]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ComparisonRow> ComparisonRows(std::span<const ComparedPlan> plans,
                                          std::span<const ComparedColumn> columns) {
  std::vector<std::vector<ComparisonCell>> cells;
  // Stops at the shorter of the two lists. Plan 0 gets no reference column, and the others are
  // measured against column 0, not against their neighbour.
  for (std::size_t i = 0; i < plans.size() && i < columns.size(); ++i)
    cells.push_back(ComparisonColumnCells(plans[i], columns[i], i == 0 ? nullptr : &columns[0]));
  return ComparisonRowsOfCells(cells);
}

std::string ComparisonAsTabSeparatedText(std::span<const ComparedPlan> plans) {
  // Each cell as the copied plan writes it, so that no name or typed text
  // can break a row or start a formula.
  std::string text;
  for (const ComparedPlan& plan : plans) {
    // The tab comes before each title, which leaves the first cell empty above the row captions:
    // plans A and B give tab, A, tab, B. Only the cells' texts follow below, without their reasons
    // or differences.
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

// Goes through the titles in order and renames in place, so a later title is checked against the
// names already given. Three titles 「A」 become 「A」, 「A 2」, 「A 3」.
std::vector<std::string> NumberedWhereShared(std::vector<std::string> titles) {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const auto before = titles.begin() + static_cast<std::ptrdiff_t>(i);
    // Looks only at the titles before this one, so the first holder of a title keeps it.
    if (std::find(titles.begin(), before, titles[i]) == before) continue;
    for (int number = 2;; ++number) {
      // Room for any int: ten digits and a sign at most, so the conversion cannot run out of
      // space.
      char digits[12];
      const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
      std::string numbered = titles[i] + " " + std::string(digits, written.ptr);
      // Searches the whole list, later titles included, so that a plan really called by the
      // numbered name keeps it: 「A」, 「A」, 「A 2」 become 「A」, 「A 3」, 「A 2」.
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
  // The new titles are gathered in a list of their own because count reads the plans' present
  // titles. Written straight back, the first of two plans called 「駅前」 would be renamed, and the
  // second would then count as the only one and miss its file name.
  for (const ComparedPlan& p : plans) {
    titles.push_back(count(p.title) > 1 && !p.file_name.empty() && p.file_name != p.title
                         ? PlanLabel(p.title, p.file_name)
                         : p.title);
  }
  // Titles can still clash here, for plans without a file or with the same title and file name, so
  // the numbering has to come after the file names.
  titles = NumberedWhereShared(std::move(titles));
  for (std::size_t i = 0; i < plans.size(); ++i) plans[i].title = std::move(titles[i]);
  return plans;
}

}  // namespace plan
