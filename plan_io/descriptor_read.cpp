#include "plan_io/descriptor_read.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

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

std::variant<std::string, ReadFailure> ReadAtMost(int fd, std::size_t most) {
  // One byte more than the bound tells a descriptor that holds more. The
  // buffer starts at what the descriptor says it holds and grows as bytes
  // keep coming, up to that one byte: a plan file is a few hundred bytes,
  // and a buffer of the whole bound, zeroed at each read, cost more than
  // reading and calculating the plan.
  const std::size_t limit = most + 1;
  std::size_t first = 4096;
  struct stat told {};
  if (fstat(fd, &told) == 0 && told.st_size > 0) {
    first = static_cast<std::uintmax_t>(told.st_size) < limit
                ? std::max(first, static_cast<std::size_t>(told.st_size) + 1)
                : limit;
  }
  std::string bytes(std::min(first, limit), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() == limit) break;
      bytes.resize(bytes.size() > limit / 2 ? limit : bytes.size() * 2);
    }
    const long read = ReadSome(fd, bytes.data() + got, bytes.size() - got);
    if (read < 0) return ReadFailure(ReadProblem::kUnreadable, 0, StreamFailureReason(fd, errno));
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  if (got > most) {
    ReadFailure failure(ReadProblem::kTooLarge);
    failure.count = got;  // at least; a file's size now, when it tells more
    struct stat status {};
    if (fstat(fd, &status) == 0 && status.st_size > 0) {
      failure.count = std::max(got, static_cast<std::size_t>(status.st_size));
    }
    failure.most = most;
    return failure;
  }
  bytes.resize(got);
  return bytes;
}

ReadFailure OpenFailure(int error) {
  if (error == ENOENT) return ReadFailure(ReadProblem::kMissing);
  return ReadFailure(ReadProblem::kUnreadable, 0, InputOutputReason(error));
}

}  // namespace plan
