// Peak memory of plan-calc on one line that goes on and on, of each kind a
// line can be: an input field, a further input, the plan's name and a
// comment, offered through a pipe as fast as plan-calc reads. A line longer
// than its key and a full field's text can be is refused as soon as that
// much has arrived, and a comment is checked as it passes and not kept, so
// the peak stays at a few megabytes however much is offered (the comment
// is read to its end, the others are refused after about 200 KB).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <string>
#include <string_view>

#include "write_all.h"

extern char** environ;

namespace {

struct LineKind {
  std::string_view label;
  std::string_view start;
  std::string_view filler;  // a character as written, repeated
};

constexpr LineKind kKinds[] = {
    {"Text1(1)= of digits", "Text1(1)=", "7"},
    {"Years= of digits", "Years=", "5"},
    {"Name= of kanji", "Name=", "駅"},
    {"comment", "# ", "x"},
};

void BM_PlanCalcPeakMemory(benchmark::State& state) {
  signal(SIGPIPE, SIG_IGN);  // a reader that leaves ends the writing, not the benchmark
  const LineKind& kind = kKinds[static_cast<std::size_t>(state.range(0))];
  const std::size_t offered = static_cast<std::size_t>(state.range(1)) << 20;
  std::string chunk;
  while (chunk.size() < (std::size_t{1} << 16)) chunk += kind.filler;
  long peak_kib = 0;
  std::size_t written = 0;  // before plan-calc left, or all
  int status = 0;
  for (auto _ : state) {
    int in[2];
    if (pipe2(in, O_CLOEXEC) != 0) return state.SkipWithError("cannot make a pipe");
    // Forked rather than spawned: a child spawned shares the benchmark's
    // memory until it starts plan-calc and is counted at the benchmark's
    // peak, one forked only at what it copied.
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      if (dup2(in[0], 0) < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0) _exit(127);
      char* argv[] = {const_cast<char*>(PLAN_CALC_PATH), nullptr};
      execve(PLAN_CALC_PATH, argv, environ);
      _exit(127);
    }
    close(in[0]);
    if (pid < 0) {
      close(in[1]);
      return state.SkipWithError("cannot start plan-calc");
    }
    written = 0;
    bool open = plan::testing::WriteAll(in[1], kind.start);
    while (open && written < offered) {
      open = plan::testing::WriteAll(in[1], chunk);
      if (open) written += chunk.size();
    }
    if (open) plan::testing::WriteAll(in[1], "\n");
    close(in[1]);
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return state.SkipWithError("lost plan-calc");
    peak_kib = usage.ru_maxrss;
  }
  state.SetLabel(std::string(kind.label));
  state.counters["offered_MiB"] = static_cast<double>(state.range(1));
  state.counters["written_MiB"] = static_cast<double>(written) / (1 << 20);
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024;
  state.counters["exit"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
BENCHMARK(BM_PlanCalcPeakMemory)
    ->ArgNames({"kind", "MiB"})
    ->ArgsProduct({{0, 1, 2, 3}, {10, 100, 1000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
