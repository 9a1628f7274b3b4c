// Any bytes as a field's text: reading never crashes, an accepted text's
// value is the nearest double to the decimal written, and the same bytes
// taken as a double give result texts that read back as the value shown.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "result_text_check.h"

namespace {

void Require(const std::string& problem, const std::string& text) {
  if (problem.empty()) return;
  std::fprintf(stderr, "%s\ninput of %zu bytes\n", problem.c_str(), text.size());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Require(plan::testing::CheckParsedValue(text), text);

  if (size >= sizeof(double)) {
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    if (std::isfinite(x)) Require(plan::testing::CheckResultTextsReadBack(x), text);
  }
  return 0;
}
