// The contract of plan-calc as a script sees it: standard input, standard
// output, standard error and the exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "calc/plan_projection.h"
#include "plan_io/field_limit.h"
#include "plan_io/plan_file.h"
#include "worked_example.h"
#include "write_all.h"

extern char** environ;

using namespace std::string_literals;
using plan::testing::WriteAll;

namespace {

struct Outcome {
  int status;  // the exit status, or -1 when a signal ended it
  std::string out;
  std::string err;
};

// The writer feeding a child that exits without reading gets EPIPE instead
// of a SIGPIPE that would end the test.
const bool kSigpipeIgnored = [] {
  signal(SIGPIPE, SIG_IGN);
  return true;
}();

// How the child's standard input and output are set up.
enum class Stream { Pipe, NonBlocking, Closed, Directory, DevFull, ReaderGone, WrongWayRound };

std::string Drain(int fd) {
  std::string all;
  std::array<char, 65536> chunk;
  ssize_t got = 0;
  while ((got = read(fd, chunk.data(), chunk.size())) > 0) all.append(chunk.data(), got);
  close(fd);
  return all;
}

void SetUpStream(posix_spawn_file_actions_t* actions, Stream stream, int target, int pipe_end) {
  switch (stream) {
    case Stream::Pipe:
    case Stream::NonBlocking:
    case Stream::ReaderGone:
      posix_spawn_file_actions_adddup2(actions, pipe_end, target);
      break;
    case Stream::Closed:
      posix_spawn_file_actions_addclose(actions, target);
      break;
    case Stream::Directory:
      posix_spawn_file_actions_addopen(actions, target, "/", O_RDONLY | O_DIRECTORY, 0);
      break;
    case Stream::DevFull:
      posix_spawn_file_actions_addopen(actions, target, "/dev/full", O_WRONLY, 0);
      break;
    case Stream::WrongWayRound:  // input open for writing, output for reading
      posix_spawn_file_actions_addopen(actions, target, "/dev/null",
                                       target == 0 ? O_WRONLY : O_RDONLY, 0);
      break;
  }
}

// Writes the child's standard input, then returns; the pipe is closed after.
using Producer = std::function<void(int fd)>;

Outcome RunPlanCalcOn(const Producer& produce, std::vector<std::string> args = {},
                      Stream stdin_stream = Stream::Pipe, Stream stdout_stream = Stream::Pipe,
                      const char* program = PLAN_CALC_PATH) {
  int in[2], out[2], err[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  if (stdout_stream == Stream::ReaderGone) close(out[0]);
  // The flag belongs to the pipe, so the child's end does not block either.
  if (stdin_stream == Stream::NonBlocking) {
    EXPECT_EQ(fcntl(in[0], F_SETFL, O_NONBLOCK), 0);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  SetUpStream(&actions, stdin_stream, 0, in[0]);
  SetUpStream(&actions, stdout_stream, 1, out[1]);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  for (const int fd : {in[0], in[1], out[1], err[0], err[1]}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  if (stdout_stream != Stream::ReaderGone) posix_spawn_file_actions_addclose(&actions, out[0]);
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  close(err[1]);

  std::thread writer([&] {
    produce(in[1]);
    close(in[1]);
  });
  std::string err_text;
  std::thread error_reader([&] { err_text = Drain(err[0]); });
  Outcome run{-1, stdout_stream == Stream::ReaderGone ? "" : Drain(out[0]), ""};
  writer.join();
  error_reader.join();
  run.err = err_text;
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

Outcome RunPlanCalc(const std::string& input, std::vector<std::string> args = {},
                    Stream stdin_stream = Stream::Pipe, Stream stdout_stream = Stream::Pipe,
                    const char* program = PLAN_CALC_PATH) {
  return RunPlanCalcOn([&](int fd) { WriteAll(fd, input); }, std::move(args), stdin_stream,
                       stdout_stream, program);
}

std::string WorkedExampleInput() {
  std::string input;
  for (const auto& [field, text] : plan::testing::kWorkedExampleInputs) {
    input += "Text1(" + std::to_string(field) + ")=" + std::string(text) + "\n";
  }
  return input;
}

// The worked example's 61 results, as plan-calc prints them.
std::string WorkedExampleOutput() {
  std::string output;
  for (int i = 1; i <= plan::kResultFieldCount; ++i) {
    output += "Lbl(" + std::to_string(i) +
              ")=" + std::string(plan::testing::WorkedExampleResult(i)) + "\n";
  }
  return output;
}

TEST(PlanCalc, PrintsTheWholePlanInIndexOrder) {
  const Outcome run = RunPlanCalc(WorkedExampleInput());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, WorkedExampleOutput());
}

// A plan file of the first version, as the window saved it, draws up the
// same plan today.
TEST(PlanCalc, DrawsUpAVersion1PlanFile) {
  const Outcome run = RunPlanCalc("", {std::string(PLAN_FIXTURES) + "/plan-version-1.aplan"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, WorkedExampleOutput());
}

TEST(PlanCalc, TextIsEverythingAfterTheFirstEqualsSign) {
  // "5000=1" is no number: the plan stops at its second step, after the copy.
  std::string input = WorkedExampleInput() + "Text1(1)=5000=1";
  const Outcome run = RunPlanCalc(input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.substr(0, 8), "Lbl(1)=\n");
  EXPECT_NE(run.out.find("\nLbl(11)=5000=1\n"), std::string::npos);
}

TEST(PlanCalc, FailedPlanPrintsTheFieldsAndOneReasonLine) {
  const Outcome run = RunPlanCalc(WorkedExampleInput() + "Text1(27)=0\n");
  EXPECT_EQ(run.status, 1);
  // The fee before the repayment is written, the repayment not, the copy of the income after.
  const std::string around_repayment =
      "\nLbl(14)=" + std::string(plan::testing::WorkedExampleResult(plan::kManagementFee)) +
      "\nLbl(15)=\nLbl(16)=" +
      std::string(plan::testing::WorkedExampleResult(plan::kBalanceIncome)) + "\n";
  EXPECT_NE(run.out.find(around_repayment), std::string::npos) << run.out;
  EXPECT_EQ(run.err,
            "plan-calc: 計算できませんでした（手順 18、Lbl(15)「月返済額①」）："
            "返済期間が 0 のため、「月返済額①」を計算できません。\n");
}

TEST(PlanCalc, EmptyInputStopsAtTheSecondStep) {
  const Outcome run = RunPlanCalc("");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 61);
  EXPECT_NE(run.err.find("手順 2、"), std::string::npos);
  EXPECT_NE(run.err.find("「建築費」に数値を入力してください。"), std::string::npos);
}

TEST(PlanCalc, ControlCharactersInATextStayOutOfTheReasonLine) {
  const Outcome run = RunPlanCalc("Text1(1)=1\\u000D\\u001B[2J\\u0000\\u0085\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.err.find('\r'), std::string::npos);
}

// A result echoing a typed text is written with the input's escape: it
// cannot start a line of its own for a reader that splits at any line end,
// nor send a control sequence to a terminal.
TEST(PlanCalc, ResultTextsCannotForgeALine) {
  const Outcome run =
      RunPlanCalc("Text1(1)=x\\u000DLbl(1)=999\\u2028Lbl(2)=1\\u001B[2J\\u005C\\u0085\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("\nLbl(11)=x\\u000DLbl(1)=999\\u2028Lbl(2)=1\\u001B[2J\\u005C\\u0085\n"),
            std::string::npos)
      << run.out;
  for (const std::string_view breaker : {"\r", "\x1b", "\xC2\x85", "\xE2\x80\xA8"}) {
    EXPECT_EQ(run.out.find(breaker), std::string::npos);
  }
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 61);
}

// Each usage error names the line and what is wrong with it, and prints
// nothing on standard output.
TEST(PlanCalc, UsageErrorsPrintNothingOnStandardOutput) {
  struct Case {
    std::string input;
    std::string message;
  };
  const std::string hint = "\n使い方は plan-calc --help で表示します。\n";
  // The version after the newest, which this program does not read.
  const std::string next_version = std::to_string(plan::kPlanFileVersion + 1);
  for (const Case& c : std::initializer_list<Case>{
           {"Text1(4)=1\n",
            "標準入力の 1 行目の Text1(4) は入力欄ではありません。入力欄の番号は 1, 2, 3, 5, 6, "
            "7, 8, 17, 18, 23, 25, 26, 27 です。"},
           {"Text1(28)=1\n", ""},
           {"Text1(0)=1\n", ""},
           {"Text1(01)=1\n", ""},
           {"Text1(+1)=1\n", ""},
           {"Text1(1)\n", "標準入力の 1 行目が Text1(i)=テキスト の形ではありません：「Text1(1)」"},
           {"Text1 (1)=1\n", ""},
           {"text1(1)=1\n", ""},
           {"Lbl(1)=1\n", ""},
           {"\xEF\xBB\xBF\xEF\xBB\xBFText1(1)=1\n", ""},
           {"Text1(99999999999999999999)=1\n", ""},
           {"Text1(1)=5\nfoo", "標準入力の 2 行目が Text1(i)=テキスト の形ではありません：「foo」"},
           {"Text1(1)=50\r00\n",
            "標準入力の 1 行目に、そのままでは書けない文字 <U+000D> があります。\\u000A のように "
            "\\u と 16 進数 4 桁で書きます。"},
           {"Text1(1)=5\tx\n", ""},
           {"Text1(1)=5\xC2\x85\n", ""},
           {"\n\nText1(2)=5\xE2\x80\xA8\n",
            "標準入力の 3 行目に、そのままでは書けない文字 <U+2028> があります。\\u000A のように "
            "\\u と 16 進数 4 桁で書きます。"},
           {"Text1(1)=5\xFF\n",
            "標準入力の 1 行目に UTF-8 でない文字があります。計画表は UTF-8 で書きます。"},
           {"Text1(1)=C:\\plan\n",
            "標準入力の 1 行目の「\\plan」は読めません。\\ の後には u と 16 進数 4 "
            "桁を書きます（改行は "
            "\\u000A）。"},
           {"Text1(1)=\\u12\n", ""},
           {"Text1(1)=\\uD800\n", ""},
           {std::string(plan::kPlanFileHeaderStart) + next_version + "\nText1(1)=1\n",
            "標準入力は計画表のファイルの版「" + next_version +
                "」で書かれています。このプログラムが読めるのは版「1」"
                "から「" +
                std::to_string(plan::kPlanFileVersion) + "」までです。"},
           {"# comment \x1b[2J\n", ""},
       }) {
    const Outcome run = RunPlanCalc(c.input);
    EXPECT_EQ(run.status, 2) << c.input;
    EXPECT_EQ(run.out, "") << c.input;
    if (c.message.empty()) {
      EXPECT_TRUE(run.err.starts_with("plan-calc: 標準入力の ")) << c.input << run.err;
    } else {
      EXPECT_EQ(run.err, "plan-calc: " + c.message + hint) << c.input;
    }
  }
}

TEST(PlanCalc, ArgumentsAreRefusedInJapanese) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{"--frobnicate"}, "使えないオプションです：「--frobnicate」"},
           {{"--help", "x"}, "「--help」はほかの引数と一緒には使えません"},
           {{"x", "--version"}, "「--version」はほかの引数と一緒には使えません"},
           {{"a", "b"}, "余分な引数です：「b」（読むファイルは 1 つだけ指定します）"},
           {{"-", "-"}, "余分な引数です：「-」（読むファイルは 1 つだけ指定します）"},
           {{"-x\x1b"}, "使えないオプションです：「-x<U+001B>」"},
       }) {
    const Outcome run = RunPlanCalc(WorkedExampleInput(), c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "plan-calc: " + c.message + "\n使い方は plan-calc --help で表示します。\n");
  }
}

TEST(PlanCalc, HelpPrintsUsageInJapaneseAndEnglish) {
  const Outcome run = RunPlanCalc("", {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with(
      "使い方: plan-calc [--indicators] [--projection] [--inheritance] [ファイル]\n"));
  EXPECT_NE(
      run.out.find("\nUsage: plan-calc [--indicators] [--projection] [--inheritance] [FILE]\n"),
      std::string::npos);
}

// A text as long as a field holds passes through; a character more is a
// usage error that names the line and the field.
TEST(PlanCalc, LongTextsPassThrough) {
  const std::string digits(plan::kFieldMaxLength, '7');
  const Outcome run = RunPlanCalc(WorkedExampleInput() + "Text1(1)=" + digits + "\n");
  EXPECT_EQ(run.status, 1);  // far beyond a double: the cost overflows
  EXPECT_NE(run.out.find("Lbl(11)=" + digits + "\n"), std::string::npos);
  EXPECT_NE(run.err.find("「建築費」の数値が大きすぎます。"), std::string::npos);

  const Outcome longer = RunPlanCalc(WorkedExampleInput() + "Text1(1)=" + digits + "7\n");
  EXPECT_EQ(longer.status, 2);
  EXPECT_EQ(longer.out, "");
  EXPECT_EQ(longer.err,
            "plan-calc: 標準入力の 14 行目の「建築費」は 32,768 文字あり、欄に入る 32,767 "
            "文字を超えています。\n使い方は plan-calc --help で表示します。\n");
}

TEST(PlanCalc, VersionIsTheProjectVersion) {
  const Outcome run = RunPlanCalc("", {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "plan-calc " APARTMENT_PLAN_VERSION "\n");
}

// Output that did not arrive is never reported as success, and a read error
// is not taken for an empty input.
struct StreamCase {
  const char* name;
  std::vector<std::string> args;
  Stream in;
  Stream out;
  std::string reason;
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class LostStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(LostStream, IsAnInputOutputFailure) {
  const StreamCase& c = GetParam();
  const Outcome run = RunPlanCalc(WorkedExampleInput(), c.args, c.in, c.out);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "plan-calc: " + c.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LostStream,
    ::testing::Values(
        StreamCase{"FullDevice",
                   {},
                   Stream::Pipe,
                   Stream::DevFull,
                   "標準出力に書き込めませんでした（空き容量がありません）。"},
        StreamCase{"ClosedOutput",
                   {},
                   Stream::Pipe,
                   Stream::Closed,
                   "標準出力に書き込めませんでした（閉じられています）。"},
        StreamCase{"ReaderGone",
                   {},
                   Stream::Pipe,
                   Stream::ReaderGone,
                   "標準出力に書き込めませんでした（読み手が終了しています）。"},
        StreamCase{"HelpOnAFullDevice",
                   {"--help"},
                   Stream::Pipe,
                   Stream::DevFull,
                   "標準出力に書き込めませんでした（空き容量がありません）。"},
        StreamCase{"InputADirectory",
                   {},
                   Stream::Directory,
                   Stream::Pipe,
                   "標準入力を読み込めませんでした（フォルダです）。"},
        StreamCase{"ClosedInput",
                   {},
                   Stream::Closed,
                   Stream::Pipe,
                   "標準入力を読み込めませんでした（閉じられています）。"},
        StreamCase{
            "OutputOpenForReading",
            {},
            Stream::Pipe,
            Stream::WrongWayRound,
            "標準出力に書き込めませんでした（読み取り専用で開かれていて、書き込めません）。"},
        StreamCase{
            "InputOpenForWriting",
            {},
            Stream::WrongWayRound,
            Stream::Pipe,
            "標準入力を読み込めませんでした（書き込み専用で開かれていて、読み込めません）。"},
        StreamCase{"MissingFile",
                   {"/nonexistent/plan"},
                   Stream::Pipe,
                   Stream::Pipe,
                   "ファイル「/nonexistent/plan」が見つかりません。"},
        StreamCase{"FileAFolder",
                   {"/"},
                   Stream::Pipe,
                   Stream::Pipe,
                   "ファイル「/」を読み込めませんでした（フォルダです）。"}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

// A file saved on Windows or by hand reads like the plain one.
TEST(PlanCalc, WindowsLineEndsByteOrderMarkAndEmptyLinesAreIgnored) {
  const Outcome plain = RunPlanCalc(WorkedExampleInput());
  std::string windows = "\xEF\xBB\xBF\r\n";
  for (const char c : WorkedExampleInput())
    windows += c == '\n' ? std::string("\r\n\n") : std::string(1, c);
  const Outcome run = RunPlanCalc(windows + "\n\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, plain.out);
  // A carriage return elsewhere is written as an escape, and comes back as one.
  const Outcome inner = RunPlanCalc(WorkedExampleInput() + "Text1(1)=50\\u000D00\r\n");
  EXPECT_EQ(inner.status, 1);
  EXPECT_NE(inner.out.find("Lbl(11)=50\\u000D00\n"), std::string::npos);
}

// The echoed line is cut at a character and shows no control or
// reordering character.
TEST(PlanCalc, UsageMessageQuotesTheLineSafely) {
  const std::string hint = "\n使い方は plan-calc --help で表示します。\n";
  const std::string line = std::string(39, 'x') + "建\x1b[2J\u202Eabc";
  const Outcome run = RunPlanCalc(line + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "plan-calc: 標準入力の 1 行目が Text1(i)=テキスト の形ではありません：「" +
                         std::string(39, 'x') + "建…」" + hint);
  const Outcome controls = RunPlanCalc("a\x1b\u202E\x85\n");
  EXPECT_EQ(
      controls.err,
      "plan-calc: 標準入力の 1 行目が Text1(i)=テキスト の形ではありません：「a<U+001B><U+202E>"
      "\uFFFD」" +
          hint);
}

// With --indicators a completed plan is followed by its investment figures
// and the stress table, row by row; a failed plan prints its fields alone.
TEST(PlanCalc, IndicatorsFollowACompletedPlan) {
  const Outcome plain = RunPlanCalc(WorkedExampleInput());
  const Outcome run = RunPlanCalc(WorkedExampleInput(), {"--indicators"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            plain.out +
                "GrossYield=12.41%\n"
                "NetYieldYears1to3=11.45%\n"
                "NetYieldFromYear4=11.09%\n"
                "RepaymentRatio=33.33%\n"
                "DebtServiceCoverage=2.68\n"
                "BreakEvenOccupancy=41.68%\n"
                "OwnFunds=800\n"
                "Stress(100,0)=403\nStress(100,1)=379\nStress(100,2)=343\nStress(100,3)=307\n"
                "Stress(90,0)=334\nStress(90,1)=310\nStress(90,2)=274\nStress(90,3)=238\n"
                "Stress(80,0)=265\nStress(80,1)=241\nStress(80,2)=205\nStress(80,3)=169\n"
                "Stress(70,0)=196\nStress(70,1)=172\nStress(70,2)=136\nStress(70,3)=100\n");

  const Outcome failed = RunPlanCalc(WorkedExampleInput() + "Text1(27)=0\n");
  const Outcome failed_with = RunPlanCalc(WorkedExampleInput() + "Text1(27)=0\n", {"--indicators"});
  EXPECT_EQ(failed_with.status, 1);
  EXPECT_EQ(failed_with.out, failed.out);
  EXPECT_EQ(failed_with.err, failed.err);

  const Outcome twice = RunPlanCalc(WorkedExampleInput(), {"--indicators", "--indicators"});
  EXPECT_EQ(twice.status, 2);
}

// A figure without a value is printed as the window shows it, the dash
// U+2014, byte for byte.
TEST(PlanCalc, AFigureWithoutAValueIsADash) {
  std::string input = WorkedExampleInput();
  for (const auto& [field, text] : plan::testing::kNoValueChanges) {
    input += "Text1(" + std::to_string(field) + ")=" + text + "\n";
  }
  const Outcome plain = RunPlanCalc(input);
  const Outcome run = RunPlanCalc(input, {"--indicators"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, plain.out +
                         "GrossYield=\xE2\x80\x94\n"
                         "NetYieldYears1to3=\xE2\x80\x94\n"
                         "NetYieldFromYear4=\xE2\x80\x94\n"
                         "RepaymentRatio=20.00%\n"
                         "DebtServiceCoverage=4.76\n"
                         "BreakEvenOccupancy=21.71%\n"
                         "OwnFunds=-5000\n"
                         "Stress(100,0)=541\nStress(100,1)=\xE2\x80\x94\nStress(100,2)=493\n"
                         "Stress(100,3)=469\n"
                         "Stress(90,0)=472\nStress(90,1)=\xE2\x80\x94\nStress(90,2)=424\n"
                         "Stress(90,3)=400\n"
                         "Stress(80,0)=403\nStress(80,1)=\xE2\x80\x94\nStress(80,2)=355\n"
                         "Stress(80,3)=331\n"
                         "Stress(70,0)=334\nStress(70,1)=\xE2\x80\x94\nStress(70,2)=286\n"
                         "Stress(70,3)=262\n");
}

// The worked example's projection with a file from before's assumptions as
// plan-calc prints it, a year at a time.
std::string WorkedExampleProjectionOutput() {
  std::string output;
  for (std::size_t i = 0; i < plan::testing::kWorkedExampleProjection.size(); ++i) {
    for (std::size_t c = 0; c < plan::kProjectionColumns.size(); ++c) {
      output += std::string(plan::ProjectionColumnKey(plan::kProjectionColumns[c])) + "(" +
                std::to_string(i + 1) +
                ")=" + std::string(plan::testing::kWorkedExampleProjection[i][c]) + "\n";
    }
  }
  return output +
         "LoanEndYear=30\nDeadCrossYear=23\nCumulativeNegativeYear=—\n"
         "FirstNegativeCashFlowYear=—\nTotalInterest=2112.2\n";
}

// The worked example with the lines of a file from before's assumptions.
std::string OlderAssumptionsInput() {
  std::string input = WorkedExampleInput();
  for (const auto& [assumption, text] : plan::testing::kOlderFileAssumptions)
    input += std::string(plan::AssumptionKey(assumption)) + "=" + text + "\n";
  return input;
}

// The worked example with the default assumptions and with changes of them,
// as the reference figures it.
TEST(PlanCalc, ProjectionOfTheWorkedExampleAsTheReferenceFiguresIt) {
  for (const plan::testing::ProjectionCase& c : plan::testing::kWorkedExampleProjectionCases) {
    SCOPED_TRACE(std::string(c.name));
    std::string input = WorkedExampleInput();
    for (const std::string_view line : c.assumptions) input += std::string(line) + "\n";
    const Outcome run = RunPlanCalc(input, {"--projection"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string_view figure : c.figures)
      EXPECT_NE(run.out.find("\n" + std::string(figure) + "\n"), std::string::npos) << figure;
  }
}

// After a plan file's header the assumptions a file of its version lacks
// are what it opens with; without one, the defaults.
TEST(PlanCalc, AssumptionsFollowTheHeadersVersion) {
  const Outcome bare = RunPlanCalc(WorkedExampleInput(), {"--projection"});
  EXPECT_NE(bare.out.find("\nIncomeTax(1)=34.0\n"), std::string::npos);
  const Outcome version3 =
      RunPlanCalc("# apartment-plan plan 3\n" + WorkedExampleInput(), {"--projection"});
  EXPECT_EQ(version3.out, WorkedExampleOutput() + WorkedExampleProjectionOutput());
  // A line of a file from before is still read.
  const Outcome taxed = RunPlanCalc(
      "# apartment-plan plan 3\n" + WorkedExampleInput() + "TaxRate=20\n", {"--projection"});
  EXPECT_NE(taxed.out.find("\nIncomeTax(1)=48.4\n"), std::string::npos);
  const Outcome version4 =
      RunPlanCalc("# apartment-plan plan 4\n" + WorkedExampleInput(), {"--projection"});
  EXPECT_EQ(version4.out, bare.out);
}

// With --projection a completed plan is followed by its years, after the
// indicators when both are asked for; a projection that cannot be drawn up
// leaves the sheet's lines and says why.
TEST(PlanCalc, ProjectionFollowsACompletedPlan) {
  const Outcome plain = RunPlanCalc(WorkedExampleInput());
  const Outcome run = RunPlanCalc(OlderAssumptionsInput(), {"--projection"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, plain.out + WorkedExampleProjectionOutput());

  const Outcome indicators = RunPlanCalc(WorkedExampleInput(), {"--indicators"});
  const Outcome both = RunPlanCalc(OlderAssumptionsInput(), {"--projection", "--indicators"});
  EXPECT_EQ(both.out, indicators.out + WorkedExampleProjectionOutput());

  const Outcome failed = RunPlanCalc(WorkedExampleInput() + "Text1(27)=0\n");
  const Outcome failed_with = RunPlanCalc(WorkedExampleInput() + "Text1(27)=0\n", {"--projection"});
  EXPECT_EQ(failed_with.status, 1);
  EXPECT_EQ(failed_with.out, failed.out);
  EXPECT_EQ(failed_with.err, failed.err);

  // 2.55 years calculate on the sheet, but are no whole number of months.
  const std::string odd_term = WorkedExampleInput() + "Text1(27)=2.55\n";
  const Outcome refused = RunPlanCalc(odd_term, {"--projection"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, RunPlanCalc(odd_term).out);
  EXPECT_EQ(refused.err,
            "plan-calc: 長期収支は借入金を月ごとに返済して計算するため、「返済期間」は 12 倍すると "
            "1 以上の整数（月数）になる年数にしてください（入力：「2.55」）。\n");

  EXPECT_EQ(RunPlanCalc(WorkedExampleInput(), {"--projection", "--projection"}).status, 2);
}

// The assumptions come from the input's lines; one that cannot be used
// stops the projection alone.
TEST(PlanCalc, ProjectionReadsItsAssumptions) {
  const Outcome run = RunPlanCalc(WorkedExampleInput() + "Vacancy=10\nYears=2\n", {"--projection"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nIncome(1)=648.0\n"), std::string::npos);  // 720 × 90 %
  EXPECT_NE(
      run.out.find("\nLoanBalance(2)=4770.4\nPrepayment(2)=0.0\nRate(2)=2.5\nLoanEndYear=30\n"),
      std::string::npos);

  const Outcome refused = RunPlanCalc(WorkedExampleInput() + "Years=51\n", {"--projection"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, WorkedExampleOutput());
  EXPECT_EQ(
      refused.err,
      "plan-calc: 「試算期間」には 1 から 50 までの整数を入力してください（入力：「51」）。\n");
  // Without the option an assumption is only carried, never judged.
  EXPECT_EQ(RunPlanCalc(WorkedExampleInput() + "Years=51\n").status, 0);
}

// With --inheritance the estimate follows the projection's years.
TEST(PlanCalc, InheritanceFollowsThePlan) {
  const Outcome run =
      RunPlanCalc(OlderAssumptionsInput() + "OtherAssets=20000\n", {"--inheritance"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with(WorkedExampleOutput() +
                                  "LandValueLet=1968.0\nBuildingValueLet=2100.0\n"
                                  "EstateWithout=23200.0\nTaxWithout=3500.0\n"
                                  "PayableWithout=1750.0\n"
                                  "Cash(0)=0.0\nDebt(0)=5000.0\nDebtDeducted(0)=5000.0\n"
                                  "Relief(0)=0.0\nBuildingValue(0)=4640.0\n"
                                  "EstateWith(0)=21608.0\nTaxWith(0)=3102.0\n"
                                  "TaxSaved(0)=398.0\nPayableWith(0)=1551.0\n"
                                  "PayableSaved(0)=199.0\nCash(5)="));
  EXPECT_TRUE(
      run.out.ends_with("TaxSaved(35)=-3902.0\nPayableWith(35)=3701.0\n"
                        "PayableSaved(35)=-1951.0\n"));

  // The estate owes the balance after the prepayment, and holds the cash
  // that paid it less.
  const Outcome prepaid =
      RunPlanCalc(OlderAssumptionsInput() + "Prepayment=1000\nPrepaymentYear=10\n",
                  {"--inheritance", "--projection"});
  EXPECT_NE(prepaid.out.find("\nLoanBalance(10)=2728.2\n"), std::string::npos);
  EXPECT_NE(prepaid.out.find("\nDebt(10)=2728.2\n"), std::string::npos);
  const std::size_t cumulative = prepaid.out.find("\nCumulative(10)=");
  const std::size_t cash = prepaid.out.find("\nCash(10)=");
  ASSERT_NE(cumulative, std::string::npos);
  ASSERT_NE(cash, std::string::npos);
  EXPECT_EQ(
      prepaid.out.substr(cumulative + 16, prepaid.out.find('\n', cumulative + 1) - cumulative - 16),
      prepaid.out.substr(cash + 10, prepaid.out.find('\n', cash + 1) - cash - 10));

  const Outcome both = RunPlanCalc(OlderAssumptionsInput(), {"--inheritance", "--projection"});
  EXPECT_EQ(both.out.find("LandValueLet="),
            (WorkedExampleOutput() + WorkedExampleProjectionOutput()).size());

  const Outcome no_heirs =
      RunPlanCalc(WorkedExampleInput() + "Spouse=0\nChildren=0\n", {"--inheritance"});
  EXPECT_EQ(no_heirs.status, 1);
  EXPECT_EQ(no_heirs.out, WorkedExampleOutput());
  EXPECT_EQ(no_heirs.err,
            "plan-calc: 相続人がいないため試算できません。「配偶者がいる」にチェックを付ける"
            "（Spouse=1）か、「子の数」を 1 以上にしてください。\n");
}

// Waiting on a standard input that does not block is no failure.
TEST(PlanCalc, ReadsAStandardInputThatDoesNotBlock) {
  const Outcome plain = RunPlanCalc(WorkedExampleInput());
  const Outcome run =
      RunPlanCalc(WorkedExampleInput() + std::string(1 << 20, '\n'), {}, Stream::NonBlocking);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, plain.out);
}

// A plan file, header, name and comments included, reads as its lines do on
// standard input; "-" and "--" name standard input and a file as usual.
TEST(PlanCalc, ReadsAFileGivenAsItsArgument) {
  const Outcome plain = RunPlanCalc(WorkedExampleInput());
  char path[] = "/tmp/plan-calc-test-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const std::string file =
      "# apartment-plan plan 1\nName=駅前\\u000A通り\n# a note\n" + WorkedExampleInput();
  ASSERT_EQ(write(fd, file.data(), file.size()), static_cast<ssize_t>(file.size()));
  ASSERT_EQ(close(fd), 0);
  for (const std::vector<std::string>& args : {std::vector<std::string>{path}, {"--", path}}) {
    const Outcome run = RunPlanCalc("Text1(1)=1\n", args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, plain.out);
  }
  const Outcome dash = RunPlanCalc(file, {"-"});
  EXPECT_EQ(dash.out, plain.out);
  EXPECT_EQ(unlink(path), 0);
}

// The shell's words that bound the address space of what it runs next, in
// kilobytes; none under AddressSanitizer, which needs far more.
std::string AddressSpaceLimit(int kilobytes) {
#if defined(__SANITIZE_ADDRESS__)
  static_cast<void>(kilobytes);
  return "";
#else
  return "ulimit -v " + std::to_string(kilobytes) + " && ";
#endif
}

// An input that never ends a line is refused at the first byte that makes
// it a usage error, not gathered until memory runs out: /dev/zero, and an
// endless line after a control character, within a tight memory limit
// (none under AddressSanitizer, which needs more address space).
TEST(PlanCalc, AnEndlessUnreadableLineIsRefusedAtOnce) {
  const std::string limit = AddressSpaceLimit(100000);
  struct Case {
    std::string script;  // run by /bin/sh, plan-calc as $0
    std::string message;
  };
  const Case cases[] = {
      {"exec \"$0\" /dev/zero",
       "ファイル「/dev/zero」の 1 行目が Text1(i)=テキスト の形ではありません：「<U+0000>"},
      {"exec \"$0\" < /dev/zero", "標準入力の 1 行目が Text1(i)=テキスト の形ではありません"},
      {"{ printf 'Text1(1)=5\\001'; exec tr '\\0' 5 < /dev/zero; } | \"$0\"",
       "標準入力の 1 行目に、そのままでは書けない文字 <U+0001> があります。"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunPlanCalc("", {"-c", limit + c.script, PLAN_CALC_PATH}, Stream::Pipe,
                                    Stream::Pipe, "/bin/sh");
    EXPECT_EQ(run.status, 2) << c.script << run.err;
    EXPECT_EQ(run.out, "") << c.script;
    EXPECT_TRUE(run.err.starts_with("plan-calc: " + c.message)) << c.script << "\n" << run.err;
  }
}

// A line that never ends is refused once it is longer than any line of its
// start can be, whatever its kind, within a memory limit far below what
// holding the line would take (none under AddressSanitizer, which needs
// more address space). A comment carries nothing: one of 128 MB is read
// through to the fault at its end. The input stops after 128 MB, so that a
// reader that gathered it can never keep the test waiting.
TEST(PlanCalc, AnEndlessLineOfAnyKindIsRefusedWithinAMemoryLimit) {
  const std::string limit = AddressSpaceLimit(32000);
  struct Case {
    const char* name;
    std::string start;   // then the filler, over and over
    std::string filler;  // a character as written
    std::string end;     // after 128 MB of the filler
    std::string message;
  };
  const std::string too_long = "は長すぎます。欄に入るのは 32,767 文字までです。";
  const Case cases[] = {
      {"Field", "Text1(1)=", "7", "\n", "1 行目の「建築費」" + too_long},
      {"FieldOfEscapes", "Text1(27)=", "\\u0037", "\n", "1 行目の「返済期間」" + too_long},
      {"Assumption", "Text1(1)=5\nYears=", "5", "\n", "2 行目の「試算期間」" + too_long},
      {"EstateInput", "OtherAssets=", "０", "\n", "1 行目の「その他の財産（万円）」" + too_long},
      {"Name", "Name=", "駅", "\n", "1 行目の「物件名」" + too_long},
      {"NotAField", "Text1(4)=", "1", "\n", "1 行目の Text1(4) は入力欄ではありません。"},
      {"Comment", "# ", "x", "\x01\n", "1 行目に、そのままでは書けない文字 <U+0001> があります。"},
  };
  constexpr std::size_t kOfferedBytes = 128u << 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Producer endless = [&](int fd) {
      std::string chunk;
      while (chunk.size() < (1u << 16)) chunk += c.filler;
      if (!WriteAll(fd, c.start)) return;
      for (std::size_t sent = 0; sent < kOfferedBytes; sent += chunk.size()) {
        if (!WriteAll(fd, chunk)) return;  // the reader has gone
      }
      WriteAll(fd, c.end);
    };
    const Outcome run = RunPlanCalcOn(endless, {"-c", limit + "exec \"$0\"", PLAN_CALC_PATH},
                                      Stream::Pipe, Stream::Pipe, "/bin/sh");
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("plan-calc: 標準入力の " + c.message)) << run.err;
  }
}

// When memory runs out the program says so and exits; it does not abort: a
// plan file of the most a plan file holds, read whole for --compare, under
// a limit that leaves the program room to start and 2 MB more.
TEST(PlanCalc, OutOfMemoryIsReportedNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#else
  const auto under = [](int kilobytes, std::vector<std::string> args) {
    args.insert(args.begin(),
                {"-c", "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\"",
                 PLAN_CALC_PATH});
    return RunPlanCalc("", std::move(args), Stream::Pipe, Stream::Pipe, "/bin/sh");
  };
  int least = 2000;  // the least address space the program starts in, to 100 KB
  while (least < 64000 && under(least, {"--version"}).status != 0) least += 100;
  ASSERT_LT(least, 64000);
  const std::string big = ::testing::TempDir() + "/big.aplan";
  std::ofstream(big, std::ios::binary) << std::string(plan::kPlanFileMostBytes, '\n');
  const Outcome run = under(least + 2000, {"--compare", big});
  std::remove(big.c_str());
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "plan-calc: メモリが足りないため、計画表を作れませんでした。\n");
#endif
}

// However tight the memory, the plan is drawn up or the program says memory
// ran out: never an abort. Below some limit the loader itself cannot map the
// program (status 127); from the first limit at which it runs, each run ends
// in one of the two.
TEST(PlanCalc, EveryMemoryLimitEndsInThePlanOrTheMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limits leave";
#else
  const Outcome plain = RunPlanCalc(WorkedExampleInput());
  bool started = false;
  bool ran_out = false;
  bool completed = false;
  int completed_in_a_row = 0;  // far above the boundary every run completes
  for (int kilobytes = 4000; kilobytes <= 16000 && completed_in_a_row < 50; kilobytes += 12) {
    const Outcome run = RunPlanCalc(
        WorkedExampleInput(),
        {"-c", "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\"", PLAN_CALC_PATH},
        Stream::Pipe, Stream::Pipe, "/bin/sh");
    if (!started && run.status == 127) continue;
    started = true;
    ASSERT_TRUE(run.status == 0 || run.status == 4)
        << kilobytes << " KB: " << run.status << run.err;
    completed_in_a_row = run.status == 0 ? completed_in_a_row + 1 : 0;
    if (run.status == 4) {
      ran_out = true;
      EXPECT_EQ(run.err, "plan-calc: メモリが足りないため、計画表を作れませんでした。\n");
    } else {
      completed = true;
      EXPECT_EQ(run.out, plain.out) << kilobytes;
    }
  }
  EXPECT_TRUE(ran_out && completed) << "the limits did not reach from running out to the plan";
#endif
}

}  // namespace

namespace {

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// --compare sets the plans of files side by side, for scripts: the same
// table as the window's comparison, as tab-separated lines.
TEST(PlanCalc, ComparesPlanFilesSideBySide) {
  const std::string examples = PLAN_EXAMPLES;
  const Outcome run =
      RunPlanCalc("", {"--compare", examples + "/worked-example.txt", examples + "/ten-units.aplan",
                       examples + "/higher-rate.aplan"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, FileText(std::string(PLAN_FIXTURES) + "/compare-examples.tsv"));

  // A bad file is named with its line, and nothing is printed.
  const std::string bad = ::testing::TempDir() + "/bad.aplan";
  std::ofstream(bad) << plan::kPlanFileHeader << "\nText1(4)=1\n";
  const Outcome refused = RunPlanCalc("", {"--compare", examples + "/ten-units.aplan", bad});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("ファイル「" + bad + "」の 2 行目の Text1(4) は入力欄ではありません"),
            std::string::npos)
      << refused.err;
  const Outcome missing = RunPlanCalc("", {"--compare", examples + "/none.aplan"});
  EXPECT_EQ(missing.status, 3);

  const Outcome none = RunPlanCalc("", {"--compare"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err,
            "plan-calc: --compare で比べる計画表のファイルは 1 つから 6 つまでです（0 つ指定）\n"
            "使い方は plan-calc --help で表示します。\n");
  // Two files of one plan name are told apart by their files' names.
  const std::string twin = ::testing::TempDir() + "/twin.aplan";
  std::ofstream(twin) << FileText(examples + "/ten-units.aplan");
  const Outcome twins = RunPlanCalc("", {"--compare", examples + "/ten-units.aplan", twin});
  EXPECT_EQ(twins.status, 0) << twins.err;
  const std::string titles = twins.out.substr(0, twins.out.find('\n'));
  EXPECT_EQ(titles, "\t10戸案 (ten-units.aplan)\t10戸案 (twin.aplan)");
  std::vector<std::string> seven(8, examples + "/ten-units.aplan");
  seven[0] = "--compare";
  EXPECT_EQ(RunPlanCalc("", seven).status, 2);
}

// A rent that grows past the range of a double leaves later years without
// an after-tax cash flow: the lowest is then not known, nor its year.
TEST(PlanCalc, ComparedLowestAfterTaxCashFlowHasAYearOnlyWithItsFigure) {
  std::string plan = FileText(std::string(PLAN_EXAMPLES) + "/higher-rate.aplan");
  const std::string rent = "Text1(5)=6\n";
  ASSERT_NE(plan.find(rent), std::string::npos);
  plan.replace(plan.find(rent), rent.size(), "Text1(5)=1" + std::string(300, '0') + "\n");
  const std::string path = ::testing::TempDir() + "/rent-beyond.aplan";
  std::ofstream(path) << plan << "RentDecline=-99\nYears=50\n";
  const Outcome run = RunPlanCalc("", {"--compare", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\n税引後CFの最低\t—\n税引後CFが最低の年\t—\n"), std::string::npos)
      << run.out;
}

}  // namespace
