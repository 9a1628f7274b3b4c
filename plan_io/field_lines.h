#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/memory_plan_sheet.h"

namespace plan {

// Sets the input fields from lines "Text1(i)=TEXT" as they arrive, in
// pieces of any size. The text is everything after the first "=",
// unchanged. A line may end in "\n" or "\r\n" (a file saved on Windows); a
// byte order mark at the very start is ignored, and so are empty lines.
// A line of another shape, or one naming an index that has no input field,
// is a usage error: the reader says what is wrong.
class FieldLines {
 public:
  explicit FieldLines(MemoryPlanSheet& sheet) : sheet_(sheet) {}

  // Takes the next bytes of the input.
  [[nodiscard]] std::optional<std::string> Feed(std::string_view bytes);

  // The input has ended: takes its last line, when it had no line end.
  [[nodiscard]] std::optional<std::string> Finish();

 private:
  std::optional<std::string> TakeLine();

  MemoryPlanSheet& sheet_;
  std::string line_;
  int number_ = 0;
};

// The whole input at once, by the same rules.
std::optional<std::string> ReadFieldLines(std::string_view input, MemoryPlanSheet& sheet);

// The line that FieldLines reads back as this field's text: "Text1(1)=5000\n".
std::string FieldLine(int index, std::string_view text);

}  // namespace plan
