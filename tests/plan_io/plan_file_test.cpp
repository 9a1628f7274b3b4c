// Plan files: what the window saves it opens again, and a file that is not a
// plan is refused with the line at fault and a message naming the file; which
// file a path names, and whether it changed since it was read.

#include "plan_io/plan_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "plan_io/descriptor_read.h"
#include "plan_io/field_limit.h"
#include "plan_io/field_lines.h"
#include "plan_io/file_identity.h"
#include "plan_io/read_failure.h"
#include "unprivileged_run.h"
#include "wording/read_failure.h"
#include "worked_example.h"

namespace {

using plan::ReadProblem;

// Each call builds a fresh plan, so a test may change its copy freely. Only the name and the
// fields listed in kWorkedExampleInputs are set; the further inputs stay at their defaults.
plan::PlanFile WorkedExample() {
  plan::PlanFile plan;
  plan.name = "駅前の土地";
  for (const auto& [field, text] : plan::testing::kWorkedExampleInputs) {
    plan.Text(field) = std::string(text);
  }
  return plan;
}

TEST(PlanFile, IsTheHeaderTheNameTheFieldsAndTheFurtherInputs) {
  plan::PlanFile plan = WorkedExample();
  plan.Text(2) = "";
  plan.Text(3) = " 3\\00 \n";
  plan.further.assumptions[plan::AssumptionPosition(plan::Assumption::TaxRate)] = "２０";
  EXPECT_EQ(plan::PlanFileText(plan),
            std::string(plan::kPlanFileHeader) +
                "\nName=駅前の土地\nText1(1)=5000\nText1(2)=\n"
                "Text1(3)= 3\\u005C00 \\u000A\nText1(5)=6\nText1(6)=0.5\nText1(7)=1\nText1(8)=8\n"
                "Text1(17)=60\nText1(18)=50\nText1(23)=5\nText1(25)=5000\nText1(26)=2.5\n"
                "Text1(27)=30\n"
                "Years=35\nVacancy=5\nRentDecline=1\nMajorRepair=0\nMajorRepairCycle=15\n"
                "BuildingTaxReliefYears=3\nUsefulLife=22\nEquipmentShare=20\nEquipmentLife=15\n"
                "TaxMethod=1\nOtherIncome=0\nTaxRate=２０\n"
                "RepaymentMethod=1\nRateChangeYear=0\nRateRise=1\nRateRiseEvery=0\n"
                "Prepayment=0\nPrepaymentYear=0\nPrepaymentMode=1\n"
                "OtherAssets=0\nSpouse=1\nChildren=2\nRoadPriceRatio=80\nLeaseholdRatio=60\n"
                "LetRatio=100\nSmallLotRelief=0\nLendingOver3Years=0\nRecentValuation=1\n"
                "GroupCreditLife=0\n");
  const auto read = plan::ReadPlanFile(plan::PlanFileText(plan));
  ASSERT_TRUE(std::holds_alternative<plan::PlanFile>(read));
  EXPECT_EQ(std::get<plan::PlanFile>(read).further, plan.further);
  plan.name.clear();
  EXPECT_EQ(plan::PlanFileText(plan).find("Name="), std::string::npos);
}

// Files written by hand read too: a byte order mark, CR LF, comments, empty
// lines, fields left out or given twice.
TEST(PlanFile, ReadsWhatPlanCalcReads) {
  // Of the two lines for field 5 the later wins, so "1" gives way to "7". The carriage return
  // before each line feed belongs to the line end; were it kept, the text would be "7\r".
  const auto read = plan::ReadPlanFile(
      "\xEF\xBB\xBF# apartment-plan plan 1\r\n# note\r\n\r\nText1(5)=1\r\nText1(5)=7\r\n");
  ASSERT_TRUE(std::holds_alternative<plan::PlanFile>(read));
  // This refers into the variant above and copies nothing, so it is good only as long as that
  // variant lives.
  const plan::PlanFile& plan = std::get<plan::PlanFile>(read);
  EXPECT_EQ(plan.Text(5), "7");
  EXPECT_EQ(plan.Text(1), "");
  EXPECT_EQ(plan.name, "");
}

// What a file leaves out is what a file of its version held: the tax at its
// flat rate and no equipment before version 4, the defaults from it.
TEST(PlanFile, WhatALineLeftOutReadsFollowsTheVersion) {
  struct Case {
    std::string bytes;
    std::string_view tax_method, equipment_share, equipment_life;
  };
  const Case cases[] = {
      {"# apartment-plan plan 1\n", "0", "0", "15"},
      {"# apartment-plan plan 3\n", "0", "0", "15"},
      {"# apartment-plan plan 3\nTaxMethod=1\nEquipmentShare=25\n", "1", "25", "15"},
      {"# apartment-plan plan 4\n", "1", "20", "15"},
      {"# apartment-plan plan 4\nTaxMethod=0\n", "0", "20", "15"},
  };
  for (const Case& c : cases) {
    const auto read = plan::ReadPlanFile(c.bytes);
    ASSERT_TRUE(std::holds_alternative<plan::PlanFile>(read)) << c.bytes;
    const plan::AssumptionTexts& assumptions = std::get<plan::PlanFile>(read).further.assumptions;
    const auto text = [&](plan::Assumption assumption) {
      return assumptions[plan::AssumptionPosition(assumption)];
    };
    EXPECT_EQ(text(plan::Assumption::TaxMethod), c.tax_method) << c.bytes;
    EXPECT_EQ(text(plan::Assumption::EquipmentShare), c.equipment_share) << c.bytes;
    EXPECT_EQ(text(plan::Assumption::EquipmentLife), c.equipment_life) << c.bytes;
    EXPECT_EQ(text(plan::Assumption::Years), "35") << c.bytes;
  }
}

// One refused input with the failure it must give. The name becomes the last part of the test's
// name, so it has to be unique and made of letters, digits and underscores.
struct BadFile {
  const char* name;
  std::string bytes;
  ReadProblem problem;
  std::size_t line;
  std::string message;  // for the file 「plan.txt」; empty: not checked here
};
// GoogleTest finds this by the type of its argument. Without it a failing case would be shown as
// the raw bytes of the struct, which tell a reader nothing.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadPlanFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadPlanFile, IsRefusedWithTheLineAtFault) {
  const BadFile& c = GetParam();
  // The bytes are read from memory, so these cases need no file on disk; "plan.txt" below is only
  // a name put into the message.
  const auto read = plan::ReadPlanFile(c.bytes);
  ASSERT_TRUE(std::holds_alternative<plan::ReadFailure>(read));
  const plan::ReadFailure& failure = std::get<plan::ReadFailure>(read);
  EXPECT_EQ(failure.problem, c.problem);
  EXPECT_EQ(failure.line, c.line);
  if (!c.message.empty()) {
    EXPECT_EQ(plan::ReadFailureMessage(plan::FileSourceName("plan.txt"), failure), c.message);
  }
}

const std::string kHeader = std::string(plan::kPlanFileHeader) + "\n";
// The version after the newest, which no file of this program's is in.
const std::string kNextVersion = std::to_string(plan::kPlanFileVersion + 1);

INSTANTIATE_TEST_SUITE_P(
    Files, BadPlanFile,
    ::testing::Values(
        BadFile{"Empty", "", ReadProblem::kNoHeader, 1,
                "ファイル「plan.txt」は計画表のファイルではありません（1 行目が「" +
                    std::string(plan::kPlanFileHeader) + "」ではありません）。"},
        BadFile{"NoHeader", "Text1(1)=5000\n", ReadProblem::kNoHeader, 1, ""},
        BadFile{"GarbledHeader", "# apartment-plan plan one\n", ReadProblem::kNoHeader, 1, ""},
        BadFile{"HeaderWithMore", "# apartment-plan plan 1 beta\n", ReadProblem::kNoHeader, 1, ""},
        // A version is a number an int holds: nine digits at the most.
        BadFile{"VersionOfNineDigits", "# apartment-plan plan 999999999\n",
                ReadProblem::kUnknownVersion, 1, ""},
        BadFile{"VersionOfTenDigits", "# apartment-plan plan 1000000000\n", ReadProblem::kNoHeader,
                1, ""},
        // Only the very start may hold a byte order mark.
        BadFile{"LaterByteOrderMark", kHeader + "\xEF\xBB\xBFText1(1)=5000\n",
                ReadProblem::kLineShape, 2, ""},
        BadFile{"ByteOrderMarkAfterTheFirst", "\xEF\xBB\xBF\xEF\xBB\xBF" + kHeader,
                ReadProblem::kNoHeader, 1, ""},
        BadFile{"UnknownVersion",
                std::string(plan::kPlanFileHeaderStart) + kNextVersion + "\nText1(1)=5000\n",
                ReadProblem::kUnknownVersion, 1,
                "ファイル「plan.txt」は計画表のファイルの版「" + kNextVersion +
                    "」で書かれています。このプログラムが"
                    "読めるのは版「1」から「" +
                    std::to_string(plan::kPlanFileVersion) + "」までです。"},
        BadFile{"VersionZero", "# apartment-plan plan 0\n", ReadProblem::kUnknownVersion, 1, ""},
        BadFile{"VersionWithALeadingZero", "# apartment-plan plan 02\n",
                ReadProblem::kUnknownVersion, 1, ""},
        BadFile{"FurtherInputTooLong",
                kHeader + "Vacancy=" + std::string(plan::kFieldMaxLength + 1, '5') + "\n",
                ReadProblem::kFieldTooLong, 2,
                "ファイル「plan.txt」の 2 行目の「空室率」は 32,768 文字あり、欄に入る 32,767 "
                "文字を超えています。"},
        BadFile{"NotUtf8", kHeader + "Text1(1)=50\xC0\xAF\n", ReadProblem::kNotUtf8, 2,
                "ファイル「plan.txt」の 2 行目に UTF-8 でない文字があります。計画表は UTF-8 "
                "で書きます。"},
        BadFile{"Latin1Comment", kHeader + "# caf\xE9\n", ReadProblem::kNotUtf8, 2, ""},
        BadFile{"OtherShape", kHeader + "\nLbl(1)=5800\n", ReadProblem::kLineShape, 3,
                "ファイル「plan.txt」の 3 行目が Text1(i)=テキスト の形ではありません：「Lbl(1)="
                "5800」"},
        BadFile{"OutsideTheThirteen", kHeader + "Text1(4)=1\n", ReadProblem::kNotInputField, 2,
                "ファイル「plan.txt」の 2 行目の Text1(4) は入力欄ではありません。入力欄の番号は "
                "1, 2, 3, 5, 6, 7, 8, 17, 18, 23, 25, 26, 27 です。"},
        BadFile{"FieldTooLong",
                kHeader + "Text1(1)=" + std::string(plan::kFieldMaxLength + 1, '9') + "\n",
                ReadProblem::kFieldTooLong, 2,
                "ファイル「plan.txt」の 2 行目の「建築費」は 32,768 文字あり、欄に入る 32,767 "
                "文字を超えています。"},
        // Longer than a full field of escapes: refused before the rest is read.
        BadFile{"LineLongerThanAFieldCanBe",
                kHeader + "Text1(1)=" + std::string(plan::kMostFieldTextBytes + 1, '9') + "\n",
                ReadProblem::kFieldTooLong, 2,
                "ファイル「plan.txt」の 2 行目の「建築費」は長すぎます。欄に入るのは 32,767 "
                "文字までです。"},
        // A character beyond U+FFFF counts as one, as the window counts it.
        BadFile{"FieldTooLongInPairs",
                kHeader + "Text1(2)=" +
                    [] {
                      std::string emoji;
                      for (std::size_t i = 0; i <= plan::kFieldMaxLength; ++i) emoji += "😀";
                      return emoji;
                    }() +
                    "\n",
                ReadProblem::kFieldTooLong, 2, ""},
        BadFile{"NameTooLong",
                kHeader + "Name=" + std::string(plan::kFieldMaxLength + 1, 'x') + "\n",
                ReadProblem::kFieldTooLong, 2,
                "ファイル「plan.txt」の 2 行目の「物件名」は 32,768 文字あり、欄に入る 32,767 "
                "文字を超えています。"},
        BadFile{"EscapeUnknown", kHeader + "Text1(1)=\\n\n", ReadProblem::kBadEscape, 2, ""},
        BadFile{"EscapeCut", kHeader + "Name=\\u00", ReadProblem::kBadEscape, 2, ""},
        BadFile{"EscapeOfAHalfPair", kHeader + "Text1(1)=\\uDC00\n", ReadProblem::kBadEscape, 2,
                ""},
        BadFile{"RawCarriageReturn", kHeader + "Text1(1)=1\r2\n", ReadProblem::kRawCharacter, 2,
                ""},
        BadFile{"RawNextLine", kHeader + "Text1(1)=1\xC2\x85\n", ReadProblem::kRawCharacter, 2, ""},
        BadFile{"TooLarge", kHeader + std::string(plan::kPlanFileMostBytes, '\n'),
                ReadProblem::kTooLarge, 0,
                "ファイル「plan.txt」は大きすぎます（16,777,240 バイト）。計画表のファイルは "
                "16,777,216 バイトまでです。"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// A folder of the test's own, removed at the end.
class PlanFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so this must be an array that can be
    // changed, not a pointer to a literal.
    char pattern[] = "/tmp/plan-file-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // Taking entries out of a folder needs write and search permission on it, so the owner's
    // rights are set before the removal.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder_);
  }
  // Replaces a file that already has this name, and returns the full path so that a call can stand
  // inside an expression.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + "/" + name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // bytes are in the file before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // ASSERT macros can't be used in a function that returns a value, hence the EXPECT and the
  // fallback. No caller expects kLineShape, so a file that opens by mistake fails the caller's
  // check too.
  static ReadProblem ProblemOf(const std::string& path) {
    const auto read = plan::ReadPlanFileAt(path);
    EXPECT_TRUE(std::holds_alternative<plan::ReadFailure>(read)) << path;
    return std::holds_alternative<plan::ReadFailure>(read)
               ? std::get<plan::ReadFailure>(read).problem
               : ReadProblem::kLineShape;
  }
  // Holds no slash at its end; what is appended brings its own.
  std::string folder_;
};

TEST_F(PlanFileOnDisk, OpensWhatWasSaved) {
  const std::string path = Write("plan.txt", plan::PlanFileText(WorkedExample()));
  std::filesystem::create_symlink(path, folder_ + "/link");
  // Opened through the link, the plan must be the same: a link to a regular file is followed, not
  // refused as kNotAFile.
  for (const std::string& name : {path, folder_ + "/link"}) {
    const auto read = plan::ReadPlanFileAt(name);
    ASSERT_TRUE(std::holds_alternative<plan::PlanFile>(read));
    EXPECT_EQ(std::get<plan::PlanFile>(read).texts, WorkedExample().texts);
    EXPECT_EQ(std::get<plan::PlanFile>(read).name, "駅前の土地");
  }
}

TEST_F(PlanFileOnDisk, RefusesWhatIsNoPlanFile) {
  EXPECT_EQ(ProblemOf(folder_ + "/missing"), ReadProblem::kMissing);
  EXPECT_EQ(ProblemOf(folder_), ReadProblem::kDirectory);
  EXPECT_EQ(ProblemOf("/dev/null"), ReadProblem::kNotAFile);
  // A FIFO with no writer: refused at once, never waited on.
  ASSERT_EQ(mkfifo((folder_ + "/fifo").c_str(), 0600), 0);
  EXPECT_EQ(ProblemOf(folder_ + "/fifo"), ReadProblem::kNotAFile);
  // 24 bytes over the bound, all of them the header's.
  EXPECT_EQ(ProblemOf(Write("big", kHeader + std::string(plan::kPlanFileMostBytes, '\n'))),
            ReadProblem::kTooLarge);
  // The path goes on below a regular file. The system reports that differently from a name that
  // isn't there, so the answer is kUnreadable and not kMissing.
  EXPECT_EQ(ProblemOf(Write("plan.txt", "Text1(1)=1\n") + "/below"), ReadProblem::kUnreadable);
  // Each said in a sentence that names the file.
  const std::pair<std::string, std::string> messages[] = {
      {folder_ + "/missing", "が見つかりません。"},
      {folder_, "はフォルダです。計画表のファイルを選んでください。"},
      {"/dev/null", "は普通のファイルではありません。計画表のファイルを選んでください。"},
  };
  for (const auto& [path, message] : messages) {
    const auto read = plan::ReadPlanFileAt(path);
    ASSERT_TRUE(std::holds_alternative<plan::ReadFailure>(read)) << path;
    EXPECT_EQ(
        plan::ReadFailureMessage(plan::FileSourceName(path), std::get<plan::ReadFailure>(read)),
        "ファイル「" + path + "」" + message);
  }
}

// A file that grew after its size was taken is read to its end: past what a
// plan holds it is refused whole, never cut at the bound, where its first
// bytes alone would read as a plan.
TEST_F(PlanFileOnDisk, AFileThatGrowsPastTheBoundIsRefusedNotCut) {
  const std::string path = Write("growing.aplan", kHeader);
  // Opened while the file holds just the 24 bytes of the header; the line feeds are appended
  // afterwards through a stream of their own.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::ofstream(path, std::ios::binary | std::ios::app)
      << std::string(plan::kPlanFileMostBytes, '\n');
  const auto grown = plan::ReadAtMost(fd, plan::kPlanFileMostBytes);
  // ReadAtMost leaves the descriptor to its caller. It is closed before the checks, so that a
  // failed ASSERT, which returns at once, leaves none open.
  close(fd);
  ASSERT_TRUE(std::holds_alternative<plan::ReadFailure>(grown));
  const plan::ReadFailure& failure = std::get<plan::ReadFailure>(grown);
  EXPECT_EQ(failure.problem, ReadProblem::kTooLarge);
  // The count is the full 8,388,632 bytes, not the point at which reading stopped.
  EXPECT_EQ(failure.count, kHeader.size() + plan::kPlanFileMostBytes);
  EXPECT_EQ(failure.most, plan::kPlanFileMostBytes);

  // At the bound, the whole file.
  const int again = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(again, 0);
  // The file is opened again because reading moved the first descriptor's position. The bound is
  // inclusive: a file of exactly that size is accepted.
  const auto whole = plan::ReadAtMost(again, kHeader.size() + plan::kPlanFileMostBytes);
  close(again);
  ASSERT_TRUE(std::holds_alternative<std::string>(whole));
  EXPECT_EQ(std::get<std::string>(whole).size(), kHeader.size() + plan::kPlanFileMostBytes);
}

// The buffer starts at the size a file tells (a pipe tells none) and grows
// as the bytes keep coming: at every size around its steps, from a file
// and from a pipe, the bytes are read whole up to the bound and refused
// past it.
TEST_F(PlanFileOnDisk, ReadsWholeUpToTheBoundFromAFileAndAPipe) {
  constexpr std::size_t kMost = 70000;
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{4097},
        std::size_t{9000}, std::size_t{65537}, kMost, kMost + 1, kMost + 5000}) {
    std::string bytes(size, 'x');
    // Every 97th byte is a letter that depends on its position: 'a' at 0, 't' at 97 (97 % 26 =
    // 19), 'm' at 194. A block lost, doubled or out of place then shows in the comparison, which a
    // run of equal bytes would hide.
    for (std::size_t i = 0; i < size; i += 97) bytes[i] = static_cast<char>('a' + i % 26);
    for (const bool pipe_in : {false, true}) {
      SCOPED_TRACE(std::to_string(size) + (pipe_in ? " bytes from a pipe" : " bytes from a file"));
      int fd = -1;
      // A pipe holds only so much before a write blocks, so the bytes are sent from a second
      // thread while this one reads. The thread uses the bytes by reference and must be joined
      // before this round ends.
      std::thread writer;
      if (pipe_in) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        fd = ends[0];
        // The reader stops at the bound's byte; the writer's rest is refused.
        writer = std::thread([&bytes, in = ends[1]] {
          // Writing to a pipe whose reader has closed raises SIGPIPE, which by default ends the
          // whole process. Ignored, it lets write return -1 and the loop stop.
          signal(SIGPIPE, SIG_IGN);
          for (std::size_t sent = 0; sent < bytes.size();) {
            // A write may take fewer bytes than it is offered, so the next one goes on from what
            // was sent.
            const ssize_t wrote = write(in, bytes.data() + sent, bytes.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
          }
          // The reader sees the end of the input only once the writing end is closed; without
          // this, sizes up to the bound would be waited on for ever.
          close(in);
        });
      } else {
        fd = open(Write("sized.aplan", bytes).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
      }
      const auto read = plan::ReadAtMost(fd, kMost);
      // Closed before the join: past the bound the writer may still be blocked on a full pipe, and
      // closing the reading end is what releases it. The other way round, both threads could wait
      // for ever.
      close(fd);
      if (writer.joinable()) writer.join();
      if (size <= kMost) {
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), bytes);
      } else {
        ASSERT_TRUE(std::holds_alternative<plan::ReadFailure>(read));
        const plan::ReadFailure& failure = std::get<plan::ReadFailure>(read);
        EXPECT_EQ(failure.problem, ReadProblem::kTooLarge);
        // A file tells its whole size; of a pipe, what came before the stop.
        EXPECT_EQ(failure.count, pipe_in ? kMost + 1 : size);
        EXPECT_EQ(failure.most, kMost);
      }
    }
  }
}

// Root reads every file, so the file is read as nobody.
TEST_F(PlanFileOnDisk, SaysWhyAFileCannotBeRead) {
  const std::string path = Write("locked.txt", plan::PlanFileText(WorkedExample()));
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // mkdtemp makes a folder that only its owner may enter. It is opened to others here, so that the
  // refusal comes from the file's own mode and not from the folder's.
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  const auto run = plan::testing::RunUnprivileged([&] {
    const auto read = plan::ReadPlanFileAt(path);
    // The result travels back as text and is judged below; "read" can't equal the message expected
    // there, so a file that opens fails the test.
    if (!std::holds_alternative<plan::ReadFailure>(read)) return std::string("read");
    return plan::ReadFailureMessage(plan::FileSourceName(path), std::get<plan::ReadFailure>(read));
  });
  // Where the run under another user couldn't be made, the test is skipped, since it would say
  // nothing about permissions.
  if (!run.why_not.empty()) GTEST_SKIP() << run.why_not;
  ASSERT_EQ(run.error, "");
  EXPECT_EQ(run.output, "ファイル「" + path + "」を読み込めませんでした（権限がありません）。");
}

// Which file a path names: every spelling of one file is that file, and a
// copy, or a new file put in its name as a save does, is another.
TEST_F(PlanFileOnDisk, EverySpellingOfAFileIsIt) {
  const std::string plan = Write("案.aplan", plan::PlanFileText(WorkedExample()));
  std::filesystem::create_directory(folder_ + "/sub");
  std::filesystem::create_hard_link(plan, folder_ + "/hard.aplan");
  std::filesystem::create_symlink(plan, folder_ + "/sub/link.aplan");
  std::filesystem::create_symlink(folder_ + "/sub/link.aplan", folder_ + "/link-to-link.aplan");
  const auto identity = plan::IdentityOf(plan);
  ASSERT_TRUE(identity.has_value());
  for (const std::string& spelling :
       {folder_ + "/hard.aplan", folder_ + "/sub/link.aplan", folder_ + "/link-to-link.aplan",
        folder_ + "/./sub/../案.aplan", folder_ + "//案.aplan"}) {
    EXPECT_EQ(plan::IdentityOf(spelling), identity) << spelling;
  }
  // Paths relative to the working folder, as a command line gives them.
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder_ + "/sub");
  EXPECT_EQ(plan::IdentityOf("./../案.aplan"), identity);
  EXPECT_EQ(plan::IdentityOf("link.aplan"), identity);
  std::filesystem::current_path(was);

  std::filesystem::copy_file(plan, folder_ + "/copy.aplan");
  EXPECT_NE(plan::IdentityOf(folder_ + "/copy.aplan"), identity);
  std::filesystem::rename(Write("new.part", plan::PlanFileText(WorkedExample())), plan);
  EXPECT_NE(plan::IdentityOf(plan), identity);
  EXPECT_EQ(plan::IdentityOf(folder_ + "/missing.aplan"), std::nullopt);
  std::filesystem::create_symlink(folder_ + "/missing.aplan", folder_ + "/dangling.aplan");
  EXPECT_EQ(plan::IdentityOf(folder_ + "/dangling.aplan"), std::nullopt);
}

// Whether a file changed since it was read: the fingerprint of the bytes a
// plan was read from is the file's until anything changes it, its bytes
// within the same size and modification time included.
TEST_F(PlanFileOnDisk, TheFingerprintReadIsTheFilesUntilItChanges) {
  const std::string text = plan::PlanFileText(WorkedExample());
  const std::string path = Write("案.aplan", text);
  plan::FileFingerprint read_as;
  ASSERT_TRUE(std::holds_alternative<plan::PlanFile>(plan::ReadPlanFileAt(path, &read_as)));
  EXPECT_EQ(read_as.size, text.size());
  EXPECT_EQ(read_as.hash, plan::ContentHash(text));
  EXPECT_EQ(plan::FingerprintOfFileAt(path), read_as);

  // Another content of the same size, the modification time set back as a
  // clock too coarse to tell them apart would leave it.
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  std::string other = text;
  other[other.find("5000")] = '6';
  Write("案.aplan", other);
  const timespec times[] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const auto same_size_and_time = plan::FingerprintOfFileAt(path);
  ASSERT_TRUE(same_size_and_time.has_value());
  EXPECT_EQ(same_size_and_time->size, read_as.size);
  EXPECT_NE(same_size_and_time, read_as);

  // The same bytes again, written a nanosecond later.
  Write("案.aplan", text);
  timespec later[] = {before.st_atim, before.st_mtim};
  later[1].tv_nsec = (later[1].tv_nsec + 1) % 1000000000;
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
  EXPECT_NE(plan::FingerprintOfFileAt(path), read_as);

  std::filesystem::remove(path);
  EXPECT_EQ(plan::FingerprintOfFileAt(path), std::nullopt);
}

// The hash goes on over bytes read in pieces as over them whole.
TEST(ContentHash, GoesOnFromThePiecesBefore) {
  EXPECT_EQ(plan::ContentHash(""), plan::kContentHashStart);
  EXPECT_EQ(plan::ContentHash("a"), 0xaf63dc4c8601ec8cULL);  // FNV-1a's published value
  EXPECT_EQ(plan::ContentHash("計画", plan::ContentHash("収支")), plan::ContentHash("収支計画"));
}

}  // namespace
