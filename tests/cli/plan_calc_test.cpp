// The contract of plan-calc as a script sees it: standard input, standard
// output, standard error and the exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <vector>

#include "worked_example.h"

extern char** environ;

using namespace std::string_literals;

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
enum class Stream { Pipe, Closed, Directory, DevFull, ReaderGone };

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
  }
}

Outcome RunPlanCalc(const std::string& input, std::vector<std::string> args = {},
                    Stream stdin_stream = Stream::Pipe, Stream stdout_stream = Stream::Pipe,
                    const char* program = PLAN_CALC_PATH) {
  int in[2], out[2], err[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  if (stdout_stream == Stream::ReaderGone) close(out[0]);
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
    std::size_t sent = 0;
    while (sent < input.size()) {
      const ssize_t wrote = write(in[1], input.data() + sent, input.size() - sent);
      if (wrote <= 0) break;  // EPIPE: the child did not read it all
      sent += static_cast<std::size_t>(wrote);
    }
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

std::string WorkedExampleInput() {
  std::string input;
  for (const auto& [field, text] : plan::testing::kWorkedExampleInputs) {
    input += "Text1(" + std::to_string(field) + ")=" + std::string(text) + "\n";
  }
  return input;
}

TEST(PlanCalc, PrintsTheWholePlanInIndexOrder) {
  const Outcome run = RunPlanCalc(WorkedExampleInput());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::string expected;
  for (int i = 1; i <= 61; ++i) {
    expected += "Lbl(" + std::to_string(i) +
                ")=" + std::string(plan::testing::kWorkedExampleResults[i - 1]) + "\n";
  }
  EXPECT_EQ(run.out, expected);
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
  EXPECT_NE(run.out.find("\nLbl(14)=29.\nLbl(15)=\nLbl(16)=60\n"), std::string::npos) << run.out;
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
  const Outcome run = RunPlanCalc("Text1(1)=1\r\x1b[2J\0\xff"s);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.err.find('\r'), std::string::npos);
}

TEST(PlanCalc, UsageErrorsPrintNothingOnStandardOutput) {
  for (const std::string input : {"Text1(4)=1\n", "Text1(28)=1\n", "Text1(0)=1\n", "Text1(01)=1\n",
                                  "Text1(+1)=1\n", "Text1(1)\n", "Text1 (1)=1\n", "text1(1)=1\n",
                                  "Lbl(1)=1\n", "\xEF\xBB\xBF\xEF\xBB\xBFText1(1)=1\n",
                                  "Text1(99999999999999999999)=1\n", "Text1(1)=5\nfoo"}) {
    const Outcome run = RunPlanCalc(input);
    EXPECT_EQ(run.status, 2) << input;
    EXPECT_EQ(run.out, "") << input;
    EXPECT_NE(run.err, "") << input;
  }
  const Outcome argument = RunPlanCalc(WorkedExampleInput(), {"--frobnicate"});
  EXPECT_EQ(argument.status, 2);
  EXPECT_EQ(argument.out, "");
}

TEST(PlanCalc, HelpPrintsUsage) {
  const Outcome run = RunPlanCalc("", {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Usage: plan-calc", 0), 0u);
}

TEST(PlanCalc, LongTextsPassThrough) {
  const std::string digits(1000000, '7');
  const Outcome run = RunPlanCalc(WorkedExampleInput() + "Text1(1)=" + digits + "\n");
  EXPECT_EQ(run.status, 1);  // far beyond a double: the cost overflows
  EXPECT_NE(run.out.find("Lbl(11)=" + digits + "\n"), std::string::npos);
  EXPECT_NE(run.err.find("「建築費」の数値が大きすぎます。"), std::string::npos);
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
    ::testing::Values(StreamCase{"FullDevice",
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
                                 "標準入力を読み込めませんでした（閉じられています）。"}),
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
  // A carriage return elsewhere stays part of the text.
  const Outcome inner = RunPlanCalc(WorkedExampleInput() + "Text1(1)=50\r00\r\n");
  EXPECT_EQ(inner.status, 1);
  EXPECT_NE(inner.out.find("Lbl(11)=50\r00\n"), std::string::npos);
}

// The echoed line is cut at a character and shows no control or
// reordering character.
TEST(PlanCalc, UsageMessageQuotesTheLineSafely) {
  const std::string line = std::string(39, 'x') + "建\x1b[2J\u202Eabc";
  const Outcome run = RunPlanCalc(line + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "plan-calc: line 1: expected Text1(i)=TEXT, got '" + std::string(39, 'x') +
                         "建…'\nTry 'plan-calc --help'.\n");
  const Outcome controls = RunPlanCalc("a\x1b\u202E\x85\n");
  EXPECT_EQ(controls.err,
            "plan-calc: line 1: expected Text1(i)=TEXT, got 'a<U+001B><U+202E>\uFFFD'\nTry 'plan-calc "
            "--help'.\n");
}

// When memory runs out the program says so and exits; it does not abort.
TEST(PlanCalc, OutOfMemoryIsReportedNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#else
  const std::string input = "Text1(1)=" + std::string(100u << 20, '7') + "\n";
  const Outcome run = RunPlanCalc(input, {"-c", "ulimit -v 60000 && exec \"$0\"", PLAN_CALC_PATH},
                                  Stream::Pipe, Stream::Pipe, "/bin/sh");
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "plan-calc: メモリが足りないため、計画表を作れませんでした。\n");
#endif
}

}  // namespace
