// Start-up, from process start to the first painted frame, of the program
// itself (apartment-plan, through its start-up benchmark hook) beside
// windows started the same way in the same run: a bare Qt window; one with
// a single Japanese caption in the plan's field font, which shares the plan
// window's font set-up; one that paints all the plan window's captions and
// notes as plain labels in their fonts (the text floor); and the plan
// window as the program makes it but started without the program's main()
// (the probe). The time is the wall-clock time; "cpu_ms" is the processor
// time the process used (user and system). The platform is the one in
// QT_QPA_PLATFORM (offscreen unless set).
//
// The program is also started in pairs with the text floor and with the
// bare window, one after the other in turn, so that both of a pair meet
// the same load of the machine: "ratio" is the median of the pairs' ratios,
// "program_ms" and "floor_ms" the medians of each.
//
// Beside them, a new plan window as 「新しいウィンドウ」 opens it in a
// running program, to its first frame: a program of its own each time that
// starts and paints its first window first, so that each measures the first
// new window of a run; the time is the one the program measures itself,
// from the command to the frame. It is to stay under 0.5 times the first
// window's start-up (BM_StartUp_Program).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One start of the program to its first frame: the wall-clock seconds, and
// the processor seconds added to cpu_seconds; negative when it did not get
// there.
double StartOnce(const char* program, double& cpu_seconds) {
  char* argv[] = {const_cast<char*>(program), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  cpu_seconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(end - start).count();
}

void StartUntilFirstFrame(benchmark::State& state, const char* program) {
  double cpu_seconds = 0;
  for (auto _ : state) {
    const double seconds = StartOnce(program, cpu_seconds);
    if (seconds < 0) return state.SkipWithError("the program did not reach its first frame");
    state.SetIterationTime(seconds);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu_seconds * 1000 / state.iterations());
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The program and a floor started one after the other, the first of each
// pair in turn; the iteration's time is the program's.
void StartPairedWith(benchmark::State& state, const char* floor) {
  std::vector<double> program_seconds;
  std::vector<double> floor_seconds;
  std::vector<double> ratios;
  double cpu_seconds = 0;
  double floor_cpu_seconds = 0;
  for (auto _ : state) {
    const bool floor_first = ratios.size() % 2 == 1;
    const double before = floor_first ? StartOnce(floor, floor_cpu_seconds) : 0;
    const double program = StartOnce(STARTUP_PROGRAM, cpu_seconds);
    const double after = floor_first ? before : StartOnce(floor, floor_cpu_seconds);
    if (program < 0 || after < 0)
      return state.SkipWithError("a program did not reach its first frame");
    program_seconds.push_back(program);
    floor_seconds.push_back(after);
    ratios.push_back(program / after);
    state.SetIterationTime(program);
  }
  state.counters["program_ms"] = benchmark::Counter(Median(program_seconds) * 1000);
  state.counters["floor_ms"] = benchmark::Counter(Median(floor_seconds) * 1000);
  state.counters["ratio"] = benchmark::Counter(Median(ratios));
  state.counters["cpu_ms"] = benchmark::Counter(cpu_seconds * 1000 / state.iterations());
  state.counters["floor_cpu_ms"] =
      benchmark::Counter(floor_cpu_seconds * 1000 / state.iterations());
}

// The helper's own measure, in nanoseconds on its standard output.
void OpenedInRunningProgram(benchmark::State& state, const char* program) {
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string told;
    char buffer[64];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      told.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    if (spawned != 0) return state.SkipWithError("cannot start the program");
    int status = 0;
    waitpid(pid, &status, 0);
    std::int64_t nanoseconds = 0;
    const auto parsed = std::from_chars(told.data(), told.data() + told.size(), nanoseconds);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || parsed.ec != std::errc() ||
        parsed.ptr != told.data() + told.size()) {
      return state.SkipWithError("the new window did not reach its first frame");
    }
    state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
  }
}

void BM_NewPlanWindow(benchmark::State& state) {
  OpenedInRunningProgram(state, STARTUP_NEW_WINDOW);
}

void BM_StartUp_Program(benchmark::State& state) { StartUntilFirstFrame(state, STARTUP_PROGRAM); }
void BM_StartUp_ProgramAgainstCaptions(benchmark::State& state) {
  StartPairedWith(state, STARTUP_CAPTIONS_WINDOW);
}
void BM_StartUp_ProgramAgainstBareWindow(benchmark::State& state) {
  StartPairedWith(state, STARTUP_BARE_WINDOW);
}
void BM_StartUp_PlanWindow(benchmark::State& state) {
  StartUntilFirstFrame(state, STARTUP_PLAN_WINDOW);
}
void BM_StartUp_BareWindow(benchmark::State& state) {
  StartUntilFirstFrame(state, STARTUP_BARE_WINDOW);
}
void BM_StartUp_OneCaptionWindow(benchmark::State& state) {
  StartUntilFirstFrame(state, STARTUP_LABEL_WINDOW);
}
void BM_StartUp_CaptionsWindow(benchmark::State& state) {
  StartUntilFirstFrame(state, STARTUP_CAPTIONS_WINDOW);
}

BENCHMARK(BM_StartUp_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartUp_OneCaptionWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_StartUp_CaptionsWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_StartUp_PlanWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartUp_Program)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartUp_ProgramAgainstCaptions)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_StartUp_ProgramAgainstBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_NewPlanWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The program's start-up benchmark hook: it ends at its first frame.
  setenv("APARTMENT_PLAN_BENCHMARK_FIRST_FRAME", "1", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
