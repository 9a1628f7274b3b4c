// Peak memory of plan-calc on a single very long line, against the size of
// its input: a text is held once in the sheet (its copy in Lbl(11) shares
// it) and read in passing, so the peak stays near twice the input.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern char** environ;

namespace {

// A file of one line "Text1(1)=777…" of the given size.
std::string WriteLongLine(std::size_t bytes) {
  char path[] = "/tmp/plan-calc-memory-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  const std::string chunk(1 << 20, '7');
  bool written = write(fd, "Text1(1)=", 9) == 9;
  for (std::size_t done = 0; written && done < bytes; done += chunk.size()) {
    written = write(fd, chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
  }
  written = written && write(fd, "\n", 1) == 1;
  if (close(fd) != 0 || !written) {
    unlink(path);
    return {};
  }
  return path;
}

void BM_PlanCalcPeakMemory(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  const std::string input = WriteLongLine(bytes);
  if (input.empty()) return state.SkipWithError("cannot write the input file");
  long peak_kib = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(PLAN_CALC_PATH), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, PLAN_CALC_PATH, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return state.SkipWithError("cannot start plan-calc");
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    peak_kib = usage.ru_maxrss;
  }
  unlink(input.c_str());
  state.counters["input_MiB"] = static_cast<double>(state.range(0));
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024;
  state.counters["peak_per_input"] = static_cast<double>(peak_kib) / 1024 / state.range(0);
}
BENCHMARK(BM_PlanCalcPeakMemory)
    ->Arg(10)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
