#include "wording/document_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/plan_fields.h"
#include "wording/captions.h"
#include "wording/help_text.h"
#include "wording/spoken_text.h"

namespace plan {
namespace {

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

struct StemCase {
  std::string plan_name;
  std::string stem;
};
void PrintTo(const StemCase& c, std::ostream* os) { *os << c.plan_name; }

class SuggestedStem : public ::testing::TestWithParam<StemCase> {};

TEST_P(SuggestedStem, IsANameTheUserCanKeep) {
  const std::string stem = SuggestedFileStem(GetParam().plan_name, 2026, 1, 5);
  EXPECT_EQ(stem, GetParam().stem);
  // With the longest suffix, within the 255 bytes a file name may have.
  EXPECT_LE(stem.size() + std::string_view(".aplan").size(), 255U);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SuggestedStem,
    ::testing::Values(
        StemCase{"", "収支計画表_20260105"},
        StemCase{"駅前の土地", "駅前の土地_収支計画表_20260105"},
        // A path, controls and the marks that turn text around.
        StemCase{"../etc/passwd", ".._etc_passwd_収支計画表_20260105"},
        StemCase{"山田様\n\t案", "山田様__案_収支計画表_20260105"},
        StemCase{"abc\u202Efdp.exe", "abc_fdp.exe_収支計画表_20260105"},
        StemCase{"a:b*c?\"d<e>f|g\\h", "a_b_c__d_e_f_g_h_収支計画表_20260105"},
        // Nothing but dots and blanks is no name.
        StemCase{" . ", "収支計画表_20260105"}, StemCase{"..", "収支計画表_20260105"},
        // Cut at 60 characters, never inside one.
        StemCase{Repeated("土", 70), Repeated("土", 60) + "_収支計画表_20260105"},
        // Four bytes each: cut at the bytes, between two characters.
        StemCase{Repeated("🏠", 60), Repeated("🏠", 55) + "_収支計画表_20260105"},
        StemCase{"a" + Repeated("🏠", 60), "a" + Repeated("🏠", 55) + "_収支計画表_20260105"},
        StemCase{"ab" + Repeated("🏠", 60), "ab" + Repeated("🏠", 55) + "_収支計画表_20260105"},
        StemCase{"abc" + Repeated("🏠", 60), "abc" + Repeated("🏠", 54) + "_収支計画表_20260105"}));

TEST(DocumentTitle, NamesThePlanAndItsFileBeforeTheProgram) {
  EXPECT_EQ(DocumentTitle(PlanLabel("", "")), "ぬぴろアパート収支計画表");
  EXPECT_EQ(DocumentTitle(PlanLabel("駅前の土地", "")), "駅前の土地 — ぬぴろアパート収支計画表");
  EXPECT_EQ(DocumentTitle(PlanLabel("", "10戸案.aplan")),
            "10戸案.aplan — ぬぴろアパート収支計画表");
  EXPECT_EQ(DocumentTitle(PlanLabel("駅前12戸", "10戸案.aplan")),
            "駅前12戸 (10戸案.aplan) — ぬぴろアパート収支計画表");
  EXPECT_EQ(IndicatorsWindowTitle(PlanLabel("駅前12戸", "10戸案.aplan")),
            "投資指標 — 駅前12戸 (10戸案.aplan)");
  EXPECT_EQ(IndicatorsWindowTitle(""), "投資指標");
}

// The help names every input with its unit, and the results by the sheet's
// captions.
TEST(HelpText, GivesEachInputItsUnitAndEachBlockItsRule) {
  const std::string help = HelpText();
  for (const std::string_view expected :
       {"「建築費」（単位：万円）", "「世帯数」（単位：世帯）", "「土地 坪数」（単位：坪）",
        "「管理費率」（単位：％）", "「金利（元利均等）」（単位：％）", "「返済期間」（単位：年）",
        "「土地 坪数」 × 「土地 坪単価」 × 0.166", "年間の家賃収入 × 「管理費率」",
        "「建築費総費用合計」 = 「建築費」 ＋ 「付帯工事」 ＋ 「諸経費」", "0.166 × 0.8 × 1.4％",
        "年間収入金合計"}) {
    EXPECT_NE(help.find(expected), std::string::npos) << expected;
  }
}

// Each input is named in the help as a screen reader names it, in the
// sheet's order, and never by a caption that is only its unit or a word of
// its block (「坪」, 「％」).
TEST(HelpText, NamesEachInputAsAReaderDoes) {
  const std::string help = HelpText();
  std::vector<std::string> listed;
  const std::string_view start = "\n・「";
  const std::string_view end = "」（単位：";
  for (std::size_t at = help.find(start); at != std::string::npos; at = help.find(start, at + 1)) {
    const std::size_t name = at + start.size();
    const std::size_t after = help.find(end, name);
    if (after != std::string::npos && help.find('\n', name) > after)
      listed.push_back(help.substr(name, after - name));
  }
  std::vector<std::string> spoken;
  for (const int index : kInputFields) spoken.push_back(InputName(index));
  ASSERT_GE(listed.size(), spoken.size());
  listed.resize(spoken.size());
  EXPECT_EQ(listed, spoken);
  for (const int index : kInputFields) {
    const std::string caption = FieldCaption({FieldArray::Text1, index});
    if (caption == InputName(index)) continue;
    EXPECT_EQ(help.find("「" + caption + "」"), std::string::npos) << caption;
  }
}

}  // namespace
}  // namespace plan

TEST(WithAccessKey, StandsBeforeTheEllipsis) {
  EXPECT_EQ(plan::WithAccessKey("開く…", 'O'), "開く(&O)…");
  EXPECT_EQ(plan::WithAccessKey("ファイル", 'F'), "ファイル(&F)");
}

// The question names the link and the file it leads to, each quoted so that
// nothing in a name hides or breaks the message.
TEST(ReplaceLinkedFileQuestion, NamesTheLinkAndTheFileReplaced) {
  EXPECT_EQ(plan::ReplaceLinkedFileQuestion("報告.pdf", "/srv/共有/実物.pdf"),
            "「報告.pdf」は「/srv/共有/実物.pdf」へのリンクです。\n"
            "リンク先の「実物.pdf」を置き換えますか？");
  EXPECT_EQ(plan::ReplaceLinkedFileQuestion("a\nb.pdf", "/d/c\u202Ed.pdf"),
            "「a<U+000A>b.pdf」は「/d/c<U+202E>d.pdf」へのリンクです。\n"
            "リンク先の「c<U+202E>d.pdf」を置き換えますか？");
}

// A recent file gone since is taken off the list only if the list is kept.
TEST(RecentFileMissingText, SaysWhetherTheListKeptIt) {
  EXPECT_EQ(plan::RecentFileMissingText("/p/a.aplan", true),
            "「/p/a.aplan」は見つかりませんでした。「最近使ったファイル」の一覧から外しました。");
  EXPECT_EQ(
      plan::RecentFileMissingText("/p/a.aplan", false),
      "「/p/a.aplan」は見つかりませんでした。設定を保存できないため、「最近使ったファイル」の一覧"
      "には残ります。");
}

// What 「前提を読み込む…」 took: the plan or file by its name as it is, a
// line break or a direction mark in it shown by its code, and the inputs
// an older file lacked told apart.
TEST(InputsTakenText, NamesTheSourceAndWhatTheFileLacked) {
  EXPECT_EQ(plan::InputsTakenText("B社案", true, 0),
            "「B社案」から長期収支の前提と相続税の試算の入力を読み込みました");
  EXPECT_EQ(plan::InputsTakenText("B社案", false, 0),
            "「B社案」の長期収支の前提と相続税の試算の入力は、この計画と同じです");
  EXPECT_EQ(plan::InputsTakenText("a\n\u202Eb.aplan", true, 7),
            "「a<U+000A><U+202E>b.aplan」から長期収支の前提と相続税の試算の入力を読み込みました。"
            "ファイルになかった7項目は、古い形式のファイルを開いたときと同じ値です");
}
