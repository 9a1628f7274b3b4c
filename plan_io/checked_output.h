#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace plan {

// Output whose every write, the flush and the close are checked, so that
// lost output is never reported as success.
class CheckedOutput {
 public:
  explicit CheckedOutput(std::FILE* stream);

  void Write(std::string_view text);

  // Flushes and closes the stream; false when anything written was lost.
  [[nodiscard]] bool Close();

  // Why the first failure happened, in the user's words; empty while there
  // was none.
  const std::string& reason() const { return reason_; }

 private:
  void Fail();

  std::FILE* stream_;
  int descriptor_;  // kept apart: the stream is gone after its close
  bool failed_ = false;
  std::string reason_;
};

}  // namespace plan
