// Peak memory of plan-calc on a single very long line, against the size of
// its input, for the three forms a long number takes: plain digits, digits
// in groups of three, and full-width digits. A text is held once in the
// sheet (its copy in Lbl(11) shares it) and copied once where a step reads
// it; plain digits are read in place and the other forms by their
// significant digits alone, so every form peaks near twice the input (the
// bound plan-calc(1) states).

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

enum Form { kPlainDigits, kGroupedDigits, kFullWidthDigits };

// A mebibyte of the form, which repeated stays a number: "777…", ",777…"
// after a first "7", "７７７…".
std::string Chunk(Form form) {
  std::string chunk;
  const std::string_view unit = form == kPlainDigits     ? "7"
                                : form == kGroupedDigits ? ",777"
                                                         : "\xEF\xBC\x97";
  while (chunk.size() + unit.size() <= (1u << 20)) chunk += unit;
  return chunk;
}

// A file of one line "Text1(1)=…" of about the given size.
std::string WriteLongLine(Form form, std::size_t bytes) {
  char path[] = "/tmp/plan-calc-memory-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  const std::string chunk = Chunk(form);
  const std::string_view head = form == kGroupedDigits ? "Text1(1)=7" : "Text1(1)=";
  bool written = write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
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
  const auto form = static_cast<Form>(state.range(0));
  const std::size_t bytes = static_cast<std::size_t>(state.range(1)) << 20;
  const std::string input = WriteLongLine(form, bytes);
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
  state.SetLabel(form == kPlainDigits     ? "plain digits"
                 : form == kGroupedDigits ? "grouped digits"
                                          : "full-width digits");
  state.counters["input_MiB"] = static_cast<double>(state.range(1));
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024;
  state.counters["peak_per_input"] = static_cast<double>(peak_kib) / 1024 / state.range(1);
}
BENCHMARK(BM_PlanCalcPeakMemory)
    ->ArgNames({"form", "MiB"})
    ->ArgsProduct({{kPlainDigits, kGroupedDigits, kFullWidthDigits}, {10, 100, 200}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
