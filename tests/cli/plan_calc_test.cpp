// The contract of plan-calc as a script sees it: standard input, standard
// output, standard error and the exit status.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
  int status;
  std::string out;
  std::string err;
};

std::string Drain(int fd) {
  std::string all;
  std::array<char, 65536> chunk;
  ssize_t got = 0;
  while ((got = read(fd, chunk.data(), chunk.size())) > 0) all.append(chunk.data(), got);
  close(fd);
  return all;
}

Outcome RunPlanCalc(const std::string& input, std::vector<std::string> args = {}) {
  int in[2], out[2], err[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  args.insert(args.begin(), PLAN_CALC_PATH);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, PLAN_CALC_PATH, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  close(err[1]);

  std::thread writer([&] {
    std::size_t sent = 0;
    while (sent < input.size()) {
      const ssize_t wrote = write(in[1], input.data() + sent, input.size() - sent);
      if (wrote <= 0) break;
      sent += static_cast<std::size_t>(wrote);
    }
    close(in[1]);
  });
  std::string err_text;
  std::thread error_reader([&] { err_text = Drain(err[0]); });
  Outcome run{-1, Drain(out[0]), ""};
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
  for (const std::string input :
       {"Text1(4)=1\n", "Text1(28)=1\n", "Text1(0)=1\n", "Text1(01)=1\n", "Text1(+1)=1\n",
        "Text1(1)\n", "Text1 (1)=1\n", "text1(1)=1\n", "Lbl(1)=1\n", "Text1(1)=1\n\nText1(2)=1\n",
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

}  // namespace
