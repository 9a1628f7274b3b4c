/*
 * Forks a child that gives up root, runs the work and sends the returned string through a pipe,
 * while the parent collects it and then reads the exit status. That status separates a child that
 * could not drop its privileges from one that failed otherwise.
 */
#include "unprivileged_run.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace plan::testing {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 3;  // the child's exit status when it stays root

bool DropRoot() {
  if (geteuid() != 0) return true;
  // The groups go first, because after setuid the process may no longer change them.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 &&
         geteuid() != 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // A pipe may take only part of the bytes; the rest goes round again.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

UnprivilegedRun RunUnprivileged(const std::function<std::string()>& work) {
  UnprivilegedRun run;
  std::array<int, 2> output{};
  if (pipe(output.data()) != 0) {
    run.error = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }
  const pid_t child = fork();
  if (child < 0) {
    run.error = std::string("no child process: ") + std::strerror(errno);
    close(output[0]);
    close(output[1]);
    return run;
  }
  if (child == 0) {
    close(output[0]);
    if (!DropRoot()) _exit(kCannotDrop);
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(WriteAll(output[1], work()) && close(output[1]) == 0 ? 0 : 1);
  }
  // While the parent holds a write end, read never reports the end of the output.
  close(output[1]);
  std::array<char, 4096> buffer{};
  // Reading comes before waitpid: a child blocked on a full pipe would never exit.
  for (;;) {
    const ssize_t got = read(output[0], buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    run.output.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(output[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      run.error = std::string("the child process was lost: ") + std::strerror(errno);
      return run;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) {
    run.why_not = "cannot run as nobody here";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.error = "the child process failed (wait status " + std::to_string(status) + ")";
  }
  return run;
}

}  // namespace plan::testing
