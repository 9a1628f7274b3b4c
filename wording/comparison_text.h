#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/comparison_model.h"

namespace plan {

inline constexpr std::string_view kComparisonTitle = "計画の比較";
// The column of a plan that has no name and no file.
inline constexpr std::string_view kUntitledPlan = "名称未設定";

// The most plans compared at once: columns that still fit a page.
inline constexpr std::size_t kMostComparedPlans = 6;

// The plans with titles that tell them apart wherever they are shown: a
// title two plans share gets its file's name beside it, 「駅前 (10戸案.aplan)」,
// and one still shared a number after it, 「名称未設定 2」, counted in the
// order of the plans; the first of them keeps its title as it is.
std::vector<ComparedPlan> WithDistinctTitles(std::vector<ComparedPlan> plans);
// The numbering alone: the second of a title is 「… 2」, the third 「… 3」,
// each the first number no other title already is.
std::vector<std::string> NumberedWhereShared(std::vector<std::string> titles);

// A cell of the table: the plan's text, or the dash and why it has none;
// whether it differs from the first plan's, and by how much when both are
// numbers ("+2", "-1.32%").
struct ComparisonCell {
  std::string text;
  std::string reason;  // why the cell shows the dash; empty when it has a figure
  bool differs = false;
  std::string difference;
};

// The blocks of the rows, in order.
inline constexpr std::string_view kComparisonInputsBlock = "入力";
inline constexpr std::string_view kComparisonResultsBlock = "主な結果";
inline constexpr std::string_view kComparisonStressBlock = "金利上昇・空室";
inline constexpr std::string_view kComparisonAssumptionsBlock = "前提";
inline constexpr std::string_view kComparisonEstateBlock = "相続税";

struct ComparisonRow {
  std::string_view
      block;  // "入力", "主な結果", "投資指標", "金利上昇・空室", "長期収支", "前提", "相続税"
  std::string caption;
  std::vector<ComparisonCell> cells;  // a cell for each plan, in order
  // The row shows an input as typed (a switch in its words), not a figure
  // the plan worked out.
  bool typed = false;
};

// The block and the caption of a row of the comparison.
std::string_view ComparedRowBlock(const ComparedRow& row);
std::string ComparedRowCaption(const ComparedRow& row);

// Each plan's column, drawn up once (one projection and one estimate a
// plan), for the rows and the chart alike.
std::vector<ComparedColumn> CompareColumns(std::span<const ComparedPlan> plans);

// Every row of the comparison in words, block by block, from the plans'
// columns (one for each plan, in order). The first plan is the one the
// others are measured against.
std::vector<ComparisonRow> ComparisonRows(std::span<const ComparedPlan> plans,
                                          std::span<const ComparedColumn> columns);
std::vector<ComparisonRow> ComparisonRows(std::span<const ComparedPlan> plans);

// The same a column at a time, for a table that draws up again only the
// column of a plan that changed: one plan's cells row by row, measured
// against the first plan's column (none for the first plan itself), and
// the rows of the columns' cells.
std::vector<ComparisonCell> ComparisonColumnCells(const ComparedPlan& plan,
                                                  const ComparedColumn& column,
                                                  const ComparedColumn* first);
std::vector<ComparisonRow> ComparisonRowsOfCells(
    std::span<const std::vector<ComparisonCell>> columns);

// The table as tab-separated lines, for scripts: the plans' titles after an
// empty first cell, then a line for each row, its caption and its texts.
std::string ComparisonAsTabSeparatedText(std::span<const ComparedPlan> plans);

}  // namespace plan
