// Any bytes as what plan-calc reads (the sheet's inputs and the further
// inputs), and as the field texts and the name of a copied plan: what is
// echoed back in a usage message, and every block of the copied plan, is
// valid UTF-8 without control characters, one line a row, and no cell of it
// starts a live spreadsheet formula.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/further_inputs.h"
#include "calc/inheritance_tax.h"
#include "calc/memory_plan_sheet.h"
#include "calc/number_text.h"
#include "calc/plan_projection.h"
#include "calc/utf8.h"
#include "plan_io/field_lines.h"
#include "plan_io/read_failure.h"
#include "wording/estate_text.h"
#include "wording/plan_text.h"
#include "wording/projection_text.h"
#include "wording/read_failure.h"
#include "worked_example.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Valid UTF-8 holding no control character other than the allowed ones.
bool IsCleanText(std::string_view text, std::string_view allowed_controls) {
  for (std::size_t pos = 0; pos < text.size();) {
    const plan::Decoded decoded = plan::DecodeUtf8(text, pos);
    const char32_t c = decoded.code_point;
    if (c == U'\uFFFD' && text.substr(pos, 3) != "\xEF\xBF\xBD") return false;
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    if (control && allowed_controls.find(static_cast<char>(c)) == std::string_view::npos) {
      return false;
    }
    pos += decoded.size;
  }
  return true;
}

// Checks every cell of a tab-separated text and gives the number of cells
// of each line: the text is clean, no cell starts a formula and a quote
// stands only in a cell between quotes, doubled inside it.
std::vector<std::size_t> CheckCells(std::string_view text, const char* block) {
  Require(IsCleanText(text, "\t\n"), block);
  Require(text.empty() || text.back() == '\n', block);
  std::vector<std::size_t> cells_of_lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line(text.data() + start, end - start);
    std::size_t cells = 0;
    for (std::size_t cell_start = 0; cell_start <= line.size();) {
      std::size_t cell_end = line.find('\t', cell_start);
      if (cell_end == std::string_view::npos) cell_end = line.size();
      const std::string_view cell = line.substr(cell_start, cell_end - cell_start);
      ++cells;
      const bool formula =
          !cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos;
      // A signed number, or a signed percentage, is a number to a spreadsheet.
      const std::string_view number = cell.ends_with('%') ? cell.substr(0, cell.size() - 1) : cell;
      Require(!formula || plan::ParseResultNumber(number).ok(), "a cell starts a formula");
      if (cell.find('"') != std::string_view::npos) {
        const bool enclosed = cell.size() >= 2 && cell.front() == '"' && cell.back() == '"';
        std::string_view inside = enclosed ? cell.substr(1, cell.size() - 2) : cell;
        bool doubled = enclosed;
        for (std::size_t at = inside.find('"'); doubled && at != std::string_view::npos;
             at = inside.find('"', at + 2)) {
          doubled = at + 1 < inside.size() && inside[at + 1] == '"';
        }
        Require(doubled, "a quote that a spreadsheet would take as the start of a cell");
      }
      cell_start = cell_end + 1;
    }
    cells_of_lines.push_back(cells);
    start = end + 1;
  }
  return cells_of_lines;
}

void CheckCopiedPlan(const plan::PlanSheet& sheet) {
  const std::vector<std::size_t> lines =
      CheckCells(plan::PlanAsTabSeparatedText(sheet), "the copied plan is not clean text");
  // Title, unit, five summary blocks, the income table and the plan table,
  // whatever the fields hold: as many rows as the worked example's.
  Require(lines.size() == static_cast<std::size_t>(
                              std::ranges::count(plan::testing::kWorkedExampleCopiedPlan, '\n')),
          "the copied plan has another number of rows");
}

// A block beside the sheet: every cell checked as the sheet's are, a blank
// line, its title, then a row for each input with as many cells as every
// other, whatever the input holds; and as many lines in all as its outcome
// gives.
void CheckBlockBeside(std::string_view text, std::size_t inputs, std::size_t cells_an_input,
                      std::size_t rows, const char* fault) {
  const std::vector<std::size_t> lines = CheckCells(text, fault);
  Require(lines.size() == rows, fault);
  Require(lines.size() >= 2 + inputs && lines[0] == 1 && lines[1] == 1, fault);
  for (std::size_t i = 2; i < 2 + inputs; ++i) Require(lines[i] == cells_an_input, fault);
}

// The projection and the estimate of whatever a completed plan and its
// further inputs hold: a figure or a reason, no input starting a formula
// or splitting its row.
void CheckYearsAndEstate(const plan::MemoryPlanSheet& completed,
                         const plan::FurtherInputs& further) {
  const auto projection = plan::ProjectPlan(completed, further.assumptions);
  const auto* projected = std::get_if<plan::Projection>(&projection);
  // The assumptions, then the reason; or the summary, a blank line, the
  // header and a line a year.
  CheckBlockBeside(
      plan::ProjectionAsTabSeparatedText(further.assumptions, projection, completed),
      plan::kAssumptions.size(), 3,
      2 + plan::kAssumptions.size() +
          (projected ? plan::kProjectionSummaryCount + 2 + projected->years.size() : 1),
      "the projection's block is not clean text or has other rows");
  if (!projected) return;
  const auto outcome = plan::EstimateInheritance(completed, *projected, further.estate);
  const auto* estimate = std::get_if<plan::InheritanceEstimate>(&outcome);
  // The inputs, then the reason; or the five values, a blank line, the
  // header, a line a year and the note.
  CheckBlockBeside(plan::EstateAsTabSeparatedText(further.estate, outcome, completed),
                   plan::kEstateInputs.size(), 2,
                   2 + plan::kEstateInputs.size() + (estimate ? 8 + estimate->years.size() : 1),
                   "the estate's block is not clean text or has other rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  plan::MemoryPlanSheet read;
  plan::FurtherInputs further;
  if (const auto failure = plan::ReadFieldLines(bytes, read, further)) {
    const std::string message = plan::ReadFailureMessage(plan::kStandardInputName, *failure);
    Require(IsCleanText(message, ""), "a usage message holds a control character or bad UTF-8");
  } else {
    const bool completed = !plan::CalculatePlan(read).has_value();
    CheckCopiedPlan(read);
    if (completed) CheckYearsAndEstate(read, further);
  }

  // The same bytes cut into field texts, straight into the sheet.
  plan::MemoryPlanSheet sheet;
  std::size_t pos = 0;
  for (const int field : plan::kInputFields) {
    const std::size_t length = pos < size ? (data[pos] % 24) : 0;
    pos = std::min(size, pos + 1);
    sheet.SetInputText(field, bytes.substr(pos, length));
    pos = std::min(size, pos + length);
  }
  (void)plan::CalculatePlan(sheet);
  for (int i = 1; i <= plan::kResultFieldCount; ++i) sheet.SetResultText(i, bytes.substr(pos, 8));
  CheckCopiedPlan(sheet);
  // What is left, as the plan's name at the head of the copy.
  Require(CheckCells(plan::PlanHeadingAsTabSeparatedText(bytes.substr(pos), 2027, 1, 4),
                     "the copied plan's heading is not clean text") ==
              std::vector<std::size_t>{2, 2, 1},
          "the copied plan's heading has other rows");
  return 0;
}
