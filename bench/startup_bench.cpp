// Start-up time, from process start to the first painted frame, of the plan
// window beside a bare Qt window started the same way in the same run. The
// platform is the one in QT_QPA_PLATFORM (offscreen unless set).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

void StartUntilFirstFrame(benchmark::State& state, const char* program) {
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not reach its first frame");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void BM_StartUp_PlanWindow(benchmark::State& state) {
  StartUntilFirstFrame(state, STARTUP_PLAN_WINDOW);
}
void BM_StartUp_BareWindow(benchmark::State& state) {
  StartUntilFirstFrame(state, STARTUP_BARE_WINDOW);
}

BENCHMARK(BM_StartUp_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StartUp_PlanWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
