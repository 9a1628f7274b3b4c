#include "plan_io/checked_output.h"

#include <cerrno>

#include "plan_io/descriptor_read.h"

namespace plan {

CheckedOutput::CheckedOutput(std::FILE* stream) : stream_(stream), descriptor_(fileno(stream)) {}

// Takes the reason while the stream is still open, so that a stream open
// only for reading is told from a closed one.
void CheckedOutput::Fail() {
  if (failed_) return;
  failed_ = true;
  const int error = errno != 0 ? errno : EIO;
  reason_ = StreamFailureReason(descriptor_, error);
}

void CheckedOutput::Write(std::string_view text) {
  if (failed_ || text.empty()) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) Fail();
}

bool CheckedOutput::Close() {
  errno = 0;
  if (std::fflush(stream_) != 0) Fail();
  errno = 0;
  if (std::fclose(stream_) != 0) Fail();
  return !failed_;
}

}  // namespace plan
