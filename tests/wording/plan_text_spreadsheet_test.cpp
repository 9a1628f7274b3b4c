// The copied plan pasted into a spreadsheet: LibreOffice reads the text as
// it reads a paste (tab-separated, quotes honoured, formulas evaluated, the
// hardest reading), and writes the cells back out as CSV, every text cell
// quoted and every formula as its formula, so the test sees each cell as the
// spreadsheet holds it: a cell that became a formula starts with "=".

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/further_inputs.h"
#include "calc/memory_plan_sheet.h"
#include "calc/plan_fields.h"
#include "calc/plan_figures.h"
#include "wording/estate_text.h"
#include "wording/failure_message.h"
#include "wording/plan_figures.h"
#include "wording/plan_text.h"
#include "worked_example.h"

namespace plan {
namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

// CSV as LibreOffice writes it: fields split by commas, a quoted field's
// quotes doubled inside, rows ending in a line break.
std::vector<Row> ReadCsv(const std::string& text) {
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field.push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
    } else if (c == '\n') {
      row.push_back(field);
      field.clear();
      while (!row.empty() && row.back().empty()) row.pop_back();  // the used width's padding
      rows.push_back(row);
      row.clear();
    } else if (c != '\r') {
      field.push_back(c);
    }
  }
  return rows;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The row whose first cell is caption.
Row RowOf(const std::vector<Row>& rows, const std::string& caption) {
  for (const Row& row : rows) {
    if (!row.empty() && row.front() == caption) return row;
  }
  return {"no row for " + caption};
}

// The rows LibreOffice makes of text pasted into it.
void PasteIntoLibreOffice(const std::string& text, std::vector<Row>& rows) {
  std::string folder_pattern = (fs::temp_directory_path() / "plan_paste.XXXXXX").string();
  ASSERT_NE(mkdtemp(folder_pattern.data()), nullptr);
  const fs::path folder = folder_pattern;
  std::ofstream(folder / "plan.tsv", std::ios::binary) << text;
  // A profile of its own, so that no running LibreOffice or earlier run
  // matters; the time limit, so that a stuck one fails the test.
  const std::string command =
      "cd '" + folder.string() + "' && timeout 25 soffice -env:UserInstallation=file://" +
      folder.string() +
      "/profile --headless --norestore"
      " --infilter='CSV:9,34,76,1,,0,false,false,false,false,false,true'"
      " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,false,true'"
      " --outdir out plan.tsv > soffice.log 2>&1";
  const int status = std::system(command.c_str());
  std::ostringstream log;
  log << std::ifstream(folder / "soffice.log").rdbuf();
  std::ostringstream csv;
  csv << std::ifstream(folder / "out" / "plan.csv", std::ios::binary).rdbuf();
  fs::remove_all(folder);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log.str();
  rows = ReadCsv(csv.str());
}

bool SkipWithoutLibreOffice() { return std::system("command -v soffice > /dev/null") != 0; }

TEST(PlanPastedIntoASpreadsheet, KeepsItsRowsAndReadsEachCellAsText) {
  if (SkipWithoutLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  MemoryPlanSheet sheet = testing::WorkedExampleSheet();
  ASSERT_EQ(CalculatePlan(sheet), std::nullopt);
  // What the fields hold, typed or pasted, and what the cell must read.
  struct Typed {
    int input;
    const char* caption;
    const char* typed;
    const char* cell;
  };
  const Typed typed[] = {
      {3, "諸経費", "\"", "\""},
      {1, "建築費", "=1+1", "'=1+1"},
      {2, "付帯工事", "a\u2028=1+1", "a =1+1"},
      {5, "家 　賃", "\n=2+2", "' =2+2"},
      {6, "共益費", " =3", "' =3"},
      {7, "駐車場", "\uFF1D4", "'\uFF1D4"},
      {8, "世帯数", "=\"x\"&\"y\"", "'=\"x\"&\"y\""},
      {17, "坪", "5\u20296", "5 6"},
      {18, "坪単価", "-5", "-5"},
  };
  for (const Typed& t : typed) sheet.SetInputText(t.input, t.typed);
  const std::string text = PlanAsTabSeparatedText(sheet, "「諸経費」に「\"」とあります");
  std::vector<Row> rows;
  ASSERT_NO_FATAL_FAILURE(PasteIntoLibreOffice(text, rows));

  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(rows.size(), lines.size());
  EXPECT_EQ(rows.size(), 51u);  // the failure's row and the plan's 50
  EXPECT_EQ(rows.front(), Row{"計算できませんでした：「諸経費」に「\"」とあります"});
  for (const Typed& t : typed) EXPECT_EQ(RowOf(rows, t.caption), (Row{t.caption, t.cell}));
  // The last row of the table, numbers and all.
  EXPECT_EQ(rows.back(), (Row{"30年目", "720", "240", "6", "42", "29", "403", "12174"}));
}

// Where a copied plan's text comes from: the plan's name, the sheet's inputs
// and the further inputs of the windows beside it.
struct PlanToCopy {
  std::string name;
  MemoryPlanSheet sheet = testing::WorkedExampleSheet();
  FurtherInputs further;
};

// The plan as the command 「計画表をコピー」 copies it: the heading, the sheet
// (its failure's reason first), and for a completed plan its figures, its
// years and its estate.
std::string CopiedPlan(PlanToCopy plan) {
  const std::optional<PlanFailure> failure = CalculatePlan(plan.sheet);
  std::string text = PlanAsTabSeparatedText(
      plan.sheet, failure ? FailureReason(*failure, plan.sheet) : std::string(), false,
      PlanHeadingAsTabSeparatedText(plan.name, 2027, 1, 4));
  if (!failure) {
    text.append(FiguresAsTabSeparatedText(FiguresOfCompletedPlan(plan.sheet)));
    text.append(YearsAndEstateAsTabSeparatedText(plan.sheet, plan.further));
  }
  return text;
}

// A formula start, a tab or a line feed typed into each block's inputs (and
// the name) neither becomes a formula nor splits its row; a number stays a
// number. Every case is a plan of its own, all pasted at once.
TEST(PlanPastedIntoASpreadsheet, NoInputOfAnyBlockBecomesAFormulaOrSplitsItsRow) {
  if (SkipWithoutLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  struct Case {
    int input;        // a sheet's input, or 0
    const char* key;  // else the name or a further input, by its key in a plan file
    const char* typed;
    Row row;  // the row holding it, as the spreadsheet reads it
  };
  const Case cases[] = {
      {0, "Name", "=1+1\tx", {"物件名", "'=1+1 x"}},
      {kConstructionCost, "", "=1+1\t2", {"建築費", "'=1+1 2"}},
      {0, "Years", "=35\t", {"試算期間", "'=35 ", "年"}},
      {0, "Vacancy", "@5\n", {"空室率", "'@5 ", "％"}},
      {0, "OtherAssets", "=1+1\t2", {"その他の財産（万円）", "'=1+1 2"}},
      {0, "Children", "+1\n", {"子の数", "'+1 "}},
      {0, "OtherAssets", "-500", {"その他の財産（万円）", "-500"}},
  };
  std::string text;
  std::vector<std::size_t> first_rows;
  for (const Case& c : cases) {
    PlanToCopy plan;
    if (c.input != 0) {
      plan.sheet.SetInputText(c.input, c.typed);
    } else if (std::string_view(c.key) == "Name") {
      plan.name = c.typed;
    } else {
      const std::optional<std::size_t> position = FurtherInputOfKey(c.key);
      ASSERT_TRUE(position) << c.key;
      FurtherInputText(plan.further, *position) = c.typed;
    }
    first_rows.push_back(Lines(text).size());
    text.append(CopiedPlan(std::move(plan)));
  }
  first_rows.push_back(Lines(text).size());
  std::vector<Row> rows;
  ASSERT_NO_FATAL_FAILURE(PasteIntoLibreOffice(text, rows));

  ASSERT_EQ(rows.size(), Lines(text).size());
  for (const Row& row : rows) {
    for (const std::string& cell : row) EXPECT_FALSE(cell.starts_with('=')) << cell;
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].typed);
    const std::vector<Row> plan_rows(rows.begin() + static_cast<std::ptrdiff_t>(first_rows[i]),
                                     rows.begin() + static_cast<std::ptrdiff_t>(first_rows[i + 1]));
    EXPECT_EQ(RowOf(plan_rows, cases[i].row.front()), cases[i].row);
  }
}

}  // namespace
}  // namespace plan
