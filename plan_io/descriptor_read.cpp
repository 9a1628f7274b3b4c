#include "plan_io/descriptor_read.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "wording/input_output_reason.h"

namespace plan {

long ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = read(fd, buffer, size);
    if (got >= 0) return static_cast<long>(got);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, -1) < 0 && errno != EINTR) return -1;
  }
}

std::string StreamFailureReason(int fd, int error) {
  if (error == EBADF) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1 && (flags & O_ACCMODE) == O_RDONLY) return std::string(kOpenOnlyForReading);
    if (flags != -1 && (flags & O_ACCMODE) == O_WRONLY) return std::string(kOpenOnlyForWriting);
  }
  return InputOutputReason(error);
}

ReadFailure OpenFailure(int error) {
  if (error == ENOENT) return ReadFailure(ReadProblem::kMissing);
  return ReadFailure(ReadProblem::kUnreadable, 0, InputOutputReason(error));
}

}  // namespace plan
