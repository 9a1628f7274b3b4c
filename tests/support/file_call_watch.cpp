#include "file_call_watch.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <future>
#include <ostream>
#include <thread>

namespace plan::testing {
namespace {

// The calls stopped: every way glibc may sync a file or rename one.
constexpr std::array kWatchedCalls = {
    static_cast<unsigned>(__NR_fsync),     static_cast<unsigned>(__NR_fdatasync),
#ifdef __NR_rename
    static_cast<unsigned>(__NR_rename),
#endif
#ifdef __NR_renameat
    static_cast<unsigned>(__NR_renameat),
#endif
    static_cast<unsigned>(__NR_renameat2),
};

// The filter: a watched call goes to the listener, everything else runs.
std::vector<sock_filter> FilterProgram() {
  std::vector<sock_filter> program;
  program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  const auto count = static_cast<unsigned char>(kWatchedCalls.size());
  for (unsigned char i = 0; i < count; ++i) {
    // Past the remaining comparisons and the allowing return, to the notifying one.
    const auto to_notify = static_cast<unsigned char>(count - i);
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kWatchedCalls[i], to_notify, 0));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
  return program;
}

// The thread that asks is stopped in its call, in this process: its
// descriptors are ours and its pointers point into our memory.
std::string DescriptorPath(std::uint64_t fd) {
  std::array<char, 4096> target{};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t size = readlink(link.c_str(), target.data(), target.size());
  return size < 0 ? "(unknown descriptor)" : std::string(target.data(), static_cast<size_t>(size));
}

std::string PathAt(std::uint64_t folder_fd, std::uint64_t name) {
  const char* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(name));
  const std::string path = text != nullptr ? text : "";
  if (static_cast<int>(folder_fd) == AT_FDCWD || path.starts_with('/')) return path;
  return DescriptorPath(folder_fd) + "/" + path;
}

FileCall Described(const seccomp_data& data) {
  const auto nr = static_cast<long>(data.nr);
  if (nr == __NR_fsync || nr == __NR_fdatasync) {
    return {FileCall::Kind::kSync, DescriptorPath(data.args[0]), ""};
  }
#ifdef __NR_rename
  if (nr == __NR_rename) {
    return {FileCall::Kind::kRename, PathAt(static_cast<std::uint64_t>(AT_FDCWD), data.args[0]),
            PathAt(static_cast<std::uint64_t>(AT_FDCWD), data.args[1])};
  }
#endif
  return {FileCall::Kind::kRename, PathAt(data.args[0], data.args[1]),
          PathAt(data.args[2], data.args[3])};
}

// Records and answers calls until the work says it is done; false if the
// listener failed, and the work then goes on unwatched.
bool Answer(int listener, int done, const FileCallAnswer& answer, std::vector<FileCall>& calls) {
  for (;;) {
    std::array<pollfd, 2> ready = {pollfd{listener, POLLIN, 0}, pollfd{done, POLLIN, 0}};
    if (poll(ready.data(), ready.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if ((ready[0].revents & POLLIN) == 0) return (ready[1].revents & POLLIN) != 0;
    seccomp_notif request{};
    if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
      if (errno == EINTR || errno == ENOENT) continue;  // the call was interrupted meanwhile
      return false;
    }
    const FileCall call = Described(request.data);
    const int error = answer ? answer(call) : 0;
    calls.push_back(call);
    seccomp_notif_resp response{};
    response.id = request.id;
    if (error == 0) {
      response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    } else {
      response.error = -error;
    }
    if (ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response) != 0 && errno != ENOENT) return false;
  }
}

}  // namespace

void PrintTo(const FileCall& call, std::ostream* out) {
  if (call.kind == FileCall::Kind::kSync) {
    *out << "sync " << call.path;
  } else {
    *out << "rename " << call.path << " -> " << call.to;
  }
}

WatchedWork WatchFileCalls(const std::function<void()>& work, const FileCallAnswer& answer) {
  WatchedWork watched;
  const int done = eventfd(0, EFD_CLOEXEC);
  if (done < 0) {
    watched.why_not = std::string("no eventfd: ") + std::strerror(errno);
    return watched;
  }
  std::promise<int> listener_made;  // the listener, or minus the errno
  std::thread worker([&] {
    // The filter holds for this thread alone, and goes with it.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
      listener_made.set_value(-errno);
      return;
    }
    std::vector<sock_filter> program = FilterProgram();
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    const long listener =
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter);
    if (listener < 0) {
      listener_made.set_value(-errno);
      return;
    }
    listener_made.set_value(static_cast<int>(listener));
    work();
    const std::uint64_t one = 1;
    while (write(done, &one, sizeof one) < 0 && errno == EINTR) {
    }
  });
  const int listener = listener_made.get_future().get();
  if (listener < 0) {
    watched.why_not =
        std::string("system calls cannot be watched here (seccomp): ") + std::strerror(-listener);
  } else {
    if (!Answer(listener, done, answer, watched.calls)) {
      watched.error = std::string("the seccomp listener failed: ") + std::strerror(errno);
    }
    // Closed, the listener lets every later watched call fail at once, so
    // that the work always ends.
    close(listener);
  }
  worker.join();
  close(done);
  return watched;
}

}  // namespace plan::testing
