#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/further_inputs.h"
#include "calc/memory_plan_sheet.h"
#include "calc/plan_fields.h"
#include "calc/plan_figures.h"
#include "calc/plan_projection.h"

namespace plan {

inline constexpr std::string_view kComparisonTitle = "計画の比較";
// The column of a plan that has no name and no file.
inline constexpr std::string_view kUntitledPlan = "名称未設定";

// The most plans compared at once: columns that still fit a page.
inline constexpr std::size_t kMostComparedPlans = 6;

// One plan of a comparison, as its window or its file holds it.
struct ComparedPlan {
  std::string title;      // 物件名, or the file's name, or kUntitledPlan
  std::string file_name;  // the name of the plan's file, empty for a plan without one
  std::array<std::string, kInputFields.size()> inputs;  // as typed, in the order of kInputFields
  FurtherInputs further;
  // The plan's texts and figures when its last calculation completed and no
  // input changed since; otherwise none, and why.
  std::optional<MemoryPlanSheet> completed;
  std::optional<PlanFigures> figures;
  std::string why_no_figures;
};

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

// The block of the rows of the inputs as typed, read as an input is read.
inline constexpr std::string_view kComparisonInputsBlock = "入力";

struct ComparisonRow {
  std::string_view block;  // "入力", "主な結果", "投資指標", "金利上昇・空室", "長期収支"
  std::string caption;
  std::vector<ComparisonCell> cells;  // a cell for each plan, in order
};

// The plan over the years of a plan whose figures are current, or why it
// has none (no current calculation, or assumptions it cannot be drawn up
// with), in words.
std::variant<Projection, std::string> ProjectionOfComparedPlan(const ComparedPlan& plan);

// The cumulative after-tax cash flow of each year (year 1 first), the line
// a plan draws in the comparison's chart; empty for a plan without a
// projection, which the table explains.
std::vector<double> CumulativeAfterTax(const ComparedPlan& plan);

// Every row of the comparison, block by block: the inputs as typed, the
// main results, the indicators, two stress cells, and the projection's
// summary. The first plan is the one the others are measured against.
std::vector<ComparisonRow> ComparisonRows(std::span<const ComparedPlan> plans);

// The table as tab-separated lines, for scripts: the plans' titles after an
// empty first cell, then a line for each row, its caption and its texts.
std::string ComparisonAsTabSeparatedText(std::span<const ComparedPlan> plans);

}  // namespace plan
