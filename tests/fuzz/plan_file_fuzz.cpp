// Any bytes as a plan file: the reader either refuses them with a message
// that is clean text, or gives a plan whose fields fit the window and that
// comes back unchanged from the file written for it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "calc/utf8.h"
#include "plan_io/field_limit.h"
#include "plan_io/plan_file.h"
#include "plan_io/read_failure.h"
#include "wording/read_failure.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Valid UTF-8 without control characters.
bool IsCleanText(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const plan::Decoded decoded = plan::DecodeUtf8(text, pos);
    const char32_t c = decoded.code_point;
    if (c == U'\uFFFD' && text.substr(pos, 3) != "\xEF\xBF\xBD") return false;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    pos += decoded.size;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = plan::ReadPlanFile(bytes);
  if (const auto* failure = std::get_if<plan::ReadFailure>(&read)) {
    const std::string message = plan::ReadFailureMessage(plan::FileSourceName("plan"), *failure);
    Require(IsCleanText(message), "a message holds a control character or bad UTF-8");
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    Require(failure->line <= lines, "a line number beyond the input");
    return 0;
  }
  const plan::PlanFile& plan = std::get<plan::PlanFile>(read);
  for (const std::string& text : plan.texts) {
    Require(plan::FieldLength(text) <= plan::kFieldMaxLength, "a field longer than the window's");
  }
  const auto again = plan::ReadPlanFile(plan::PlanFileText(plan));
  Require(std::holds_alternative<plan::PlanFile>(again), "a plan read is refused when written");
  Require(std::get<plan::PlanFile>(again).texts == plan.texts, "a field changed on the way");
  Require(std::get<plan::PlanFile>(again).name == plan.name, "the name changed on the way");
  return 0;
}
