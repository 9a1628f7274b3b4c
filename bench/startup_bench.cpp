// Start-up, from process start to the first painted frame, of the plan
// window beside three windows started the same way in the same run: a bare
// Qt window; one with a single Japanese caption in the plan's field font,
// which shares the plan window's font set-up; and one that paints all the
// plan window's captions and notes as plain labels in their fonts. The time is the wall-clock
// time; "cpu_ms" is the processor time the process used (user and system).
// The platform is the one in QT_QPA_PLATFORM (offscreen unless set).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

void StartUntilFirstFrame(benchmark::State& state, const char* program) {
  double cpu_seconds = 0;
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    cpu_seconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not reach its first frame");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu_seconds * 1000 / state.iterations());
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

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
