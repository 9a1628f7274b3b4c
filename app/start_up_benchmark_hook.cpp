/*
 * Reads the benchmark switch from the environment, ruling out null before building the
 * string_view.
 */
#include "start_up_benchmark_hook.h"

#include <cstdlib>
#include <string_view>

bool StartUpBenchmarkAsked() {
  const char* value = std::getenv("APARTMENT_PLAN_BENCHMARK_FIRST_FRAME");
  return value != nullptr && std::string_view(value) == "1";
}
