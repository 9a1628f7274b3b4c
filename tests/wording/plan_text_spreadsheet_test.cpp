// The copied plan pasted into a spreadsheet: LibreOffice reads the text as
// it reads a paste (tab-separated, quotes honoured, formulas evaluated, the
// hardest reading), and writes the cells back out as CSV, every text cell
// quoted, so the test sees each cell as the spreadsheet holds it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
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

TEST(PlanPastedIntoASpreadsheet, KeepsItsRowsAndReadsEachCellAsText) {
  if (std::system("command -v soffice > /dev/null") != 0) {
    GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  }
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

  std::string folder_pattern = (fs::temp_directory_path() / "plan_paste.XXXXXX").string();
  ASSERT_NE(mkdtemp(folder_pattern.data()), nullptr);
  const fs::path folder = folder_pattern;
  std::ofstream(folder / "plan.tsv", std::ios::binary) << text;
  // A profile of its own, so that no running LibreOffice or earlier run
  // matters; the time limit, so that a stuck one fails the test.
  const std::string command =
      "cd '" + folder.string() + "' && timeout 50 soffice -env:UserInstallation=file://" +
      folder.string() +
      "/profile --headless --norestore"
      " --infilter='CSV:9,34,76,1,,0,false,false,false,false,false,true'"
      " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true'"
      " --outdir out plan.tsv > soffice.log 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << std::ifstream(folder / "soffice.log").rdbuf();
  std::ostringstream csv;
  csv << std::ifstream(folder / "out" / "plan.csv", std::ios::binary).rdbuf();
  const std::vector<Row> rows = ReadCsv(csv.str());
  fs::remove_all(folder);

  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(rows.size(), lines.size());
  EXPECT_EQ(rows.size(), 51u);  // the failure's row and the plan's 50
  EXPECT_EQ(rows.front(), Row{"計算できませんでした：「諸経費」に「\"」とあります"});
  for (const Typed& t : typed) EXPECT_EQ(RowOf(rows, t.caption), (Row{t.caption, t.cell}));
  // The last row of the table, numbers and all.
  EXPECT_EQ(rows.back(), (Row{"30年目", "720", "240", "6", "42", "29", "403", "12174"}));
}

}  // namespace
}  // namespace plan
