#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace plan {

// Standard output whose every write, the flush and the close are checked,
// so that lost output is never reported as success.
class CheckedOutput {
 public:
  explicit CheckedOutput(std::FILE* stream) : stream_(stream) {}

  void Write(std::string_view text);

  // Flushes and closes the stream; false when anything written was lost.
  [[nodiscard]] bool Close();

  // The errno of the first failure, 0 while there was none.
  int error() const { return error_; }

 private:
  std::FILE* stream_;
  int error_ = 0;
};

// Why reading or writing failed, in the user's words: "空き容量がありません".
std::string InputOutputReason(int error);

}  // namespace plan
