// Any bytes as a field's text: reading never crashes, and the same bytes
// taken as a double give result texts that read back as the value shown.
// The cheap round trips run on every input; the exact check against big
// decimal arithmetic, a thousand times slower, on one input in sixteen, so
// that the fuzzer explores at full speed.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/number_text.h"
#include "result_text_check.h"

namespace {

void Require(const std::string& problem, const std::string& text) {
  if (problem.empty()) return;
  std::fprintf(stderr, "%s\ninput of %zu bytes\n", problem.c_str(), text.size());
  std::abort();
}

// A fixed choice of inputs (FNV-1a of the bytes), so that a run repeats.
bool TakenForTheExactCheck(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash % 16 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool exact = TakenForTheExactCheck(data, size);
  const plan::ParsedNumber parsed = plan::ParseNumber(text);
  if (parsed.ok()) {
    if (!std::isfinite(parsed.value)) Require("an accepted text is not finite", text);
    Require(plan::testing::CheckResultTextsRoundTrip(parsed.value), text);
  }
  if (exact) Require(plan::testing::CheckParsedValue(text), text);

  if (size >= sizeof(double)) {
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    if (std::isfinite(x)) {
      Require(plan::testing::CheckResultTextsRoundTrip(x), text);
      if (exact) Require(plan::testing::CheckResultTextsReadBack(x), text);
    }
  }
  return 0;
}
