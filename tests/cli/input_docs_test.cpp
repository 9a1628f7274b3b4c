// The documents that list the inputs beside the sheet or name the plan
// file's version by hand are held to the table they describe: an input
// added, a default changed or a version raised without its words in them
// fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/further_inputs.h"
#include "plan_io/field_lines.h"

namespace plan {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Source(std::string_view path) {
  return FileText(std::string(SOURCE_ROOT) + "/" + std::string(path));
}

// Line ends as spaces, so that a phrase broken over lines still reads.
std::string OnOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

// Where "default TEXT" stands after from, the text whole ("default 1" is not
// in "default 15").
std::size_t DefaultAfter(const std::string& page, std::string_view text, std::size_t from) {
  const std::string phrase = "default " + std::string(text);
  for (std::size_t at = page.find(phrase, from); at != std::string::npos;
       at = page.find(phrase, at + 1)) {
    const std::size_t end = at + phrase.size();
    if (end == page.size() || (page[end] != '.' && (page[end] < '0' || page[end] > '9'))) return at;
  }
  return std::string::npos;
}

// plan-calc's manual gives every key in the table's order, each with its
// default before the next key.
TEST(InputDocs, PlanCalcsManualListsEveryKeyWithItsDefault) {
  const std::string page = OnOneLine(Source("cli/plan-calc.1.in"));
  std::size_t at = 0;
  for (std::size_t position = 0; position < kFurtherInputCount; ++position) {
    const FurtherInputRow& row = kFurtherInputRows[position];
    SCOPED_TRACE(std::string(row.key));
    const std::size_t key = page.find(".BI " + std::string(row.key) + "= ", at);
    ASSERT_NE(key, std::string::npos) << "not listed, or not in the table's order";
    const std::size_t next =
        position + 1 < kFurtherInputCount
            ? page.find(".BI " + std::string(kFurtherInputRows[position + 1].key) + "= ", key)
            : page.size();
    EXPECT_LT(DefaultAfter(page, row.default_text, key), next) << "its default is not the table's";
    at = key;
  }
}

// The README's key lists name each family's first and last input with its
// default: `Years=35` … `TaxRate=0`.
TEST(InputDocs, TheReadmesKeyListsAreTheTables) {
  const std::string readme = OnOneLine(Source("README.md"));
  const auto line = [](const FurtherInputRow& row) {
    return "`" + std::string(row.key) + "=" + std::string(row.default_text) + "`";
  };
  const auto& assumptions_first = RowOf(kAssumptions.front());
  const auto& assumptions_last = RowOf(kAssumptions.back());
  const auto& estate_first = RowOf(kEstateInputs.front());
  const auto& estate_last = RowOf(kEstateInputs.back());
  EXPECT_NE(readme.find(line(assumptions_first) + " … " + line(assumptions_last)),
            std::string::npos);
  EXPECT_NE(readme.find(line(estate_first) + " … " + line(estate_last)), std::string::npos);
  // The example of a plan file starts with the header and shows the first key.
  EXPECT_NE(readme.find("  " + std::string(kPlanFileHeader) + "   Name="), std::string::npos);
  EXPECT_NE(readme.find("  " + std::string(assumptions_first.key) + "=" +
                        std::string(assumptions_first.default_text)),
            std::string::npos);
  EXPECT_NE(readme.find("`" + std::string(kPlanFileHeader) + "`"), std::string::npos);
}

// The manual pages and the media type are filled with the version as the
// build reads it from kPlanFileVersion.
TEST(InputDocs, TheFilledPagesNameTheVersionWritten) {
  const std::string header(kPlanFileHeader);
  const std::string upto = "versions 1 to " + std::to_string(kPlanFileVersion);
  for (const std::string_view page :
       {"app/apartment-plan.1", "cli/plan-calc.1", "app/" APARTMENT_PLAN_APP_ID ".xml"}) {
    SCOPED_TRACE(std::string(page));
    const std::string text = OnOneLine(FileText(std::string(BUILD_ROOT) + "/" + std::string(page)));
    EXPECT_EQ(text.find('@'), std::string::npos) << "a value not filled in";
    if (page == "cli/plan-calc.1") {
      EXPECT_NE(text.find(upto), std::string::npos);
    } else {
      EXPECT_NE(text.find(header), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace plan
