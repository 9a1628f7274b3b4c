#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>

namespace plan {
namespace {

WriteFailure SystemFailure(int error) { return {std::nullopt, error != 0 ? error : EIO, false}; }
WriteFailure Refused(RefusedTarget target) { return {target, 0, false}; }

std::optional<RefusedTarget> RefusalOf(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return RefusedTarget::kFolder;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return RefusedTarget::kDevice;
  if (S_ISFIFO(mode)) return RefusedTarget::kPipe;
  if (S_ISSOCK(mode)) return RefusedTarget::kSocket;
  return RefusedTarget::kOther;
}

// The file a save writes: the name itself, or for a link the regular file
// it points to; whether it exists, and if so its permissions and identity.
struct Target {
  std::string path;
  std::optional<struct stat> existing;
};

struct TargetOrFailure {
  std::optional<Target> target;
  WriteFailure failure;
};

TargetOrFailure FindTarget(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0) {
    if (errno == ENOENT) return {Target{path, std::nullopt}, {}};
    return {std::nullopt, SystemFailure(errno)};
  }
  if (!S_ISLNK(link.st_mode)) {
    if (const auto refusal = RefusalOf(link.st_mode)) return {std::nullopt, Refused(*refusal)};
    // A file its owner made read-only is not replaced behind its back.
    if (access(path.c_str(), W_OK) != 0) return {std::nullopt, SystemFailure(errno)};
    return {Target{path, link}, {}};
  }
  struct stat pointed {};
  if (stat(path.c_str(), &pointed) != 0) {
    if (errno == ENOENT) return {std::nullopt, Refused(RefusedTarget::kBrokenLink)};
    return {std::nullopt, SystemFailure(errno)};
  }
  if (const auto refusal = RefusalOf(pointed.st_mode)) return {std::nullopt, Refused(*refusal)};
  if (access(path.c_str(), W_OK) != 0) return {std::nullopt, SystemFailure(errno)};
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return {std::nullopt, SystemFailure(errno)};
  return {Target{resolved.get(), pointed}, {}};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// ".plan.pdf.3f9a0c1e.part" beside the target: hidden, and named after the
// file it becomes should a crash leave it. The name's part is kept short so
// that a name near the longest allowed still leaves room.
std::string TemporaryName(const std::string& target, std::mt19937& random) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  constexpr std::size_t kMostNameBytes = 64;
  if (name.size() > kMostNameBytes) {
    std::size_t cut = kMostNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // UTF-8
    name.resize(cut);
  }
  constexpr char kDigits[] = "0123456789abcdef";
  std::string tag;
  for (std::uint32_t bits = random(), i = 0; i < 8; ++i, bits >>= 4)
    tag.push_back(kDigits[bits & 0xF]);
  return folder + "." + name + "." + tag + ".part";
}

// Creates the temporary file: O_EXCL never opens an existing file, and mode
// 0666 lets the kernel apply the umask (and a folder's default ACL).
int CreateTemporary(const std::string& target, std::string& temporary) {
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryName(target, random);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Every byte, however many writes it takes; the errno of the first write
// that fails.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;  // no progress and no reason: never loop for ever
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Writes and flushes the temporary file; its errno on failure.
int FillTemporary(int fd, const Target& target, std::string_view bytes) {
  if (target.existing && fchmod(fd, target.existing->st_mode & 07777) != 0) return errno;
  if (const int error = WriteAll(fd, bytes); error != 0) return error;
  if (fsync(fd) != 0) return errno;
  return 0;
}

// The rename made durable: the folder's entry flushed too. A file system
// that cannot flush a folder (EINVAL) has nothing to flush.
int SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The name still names what was examined: nothing took its place meanwhile.
bool Unchanged(const Target& target) {
  struct stat now {};
  if (lstat(target.path.c_str(), &now) != 0) return !target.existing && errno == ENOENT;
  return target.existing && now.st_dev == target.existing->st_dev &&
         now.st_ino == target.existing->st_ino && S_ISREG(now.st_mode);
}

}  // namespace

std::optional<WriteFailure> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return SystemFailure(ENOENT);
  const TargetOrFailure found = FindTarget(path);
  if (!found.target) return found.failure;
  const Target& target = *found.target;

  std::string temporary;
  const int fd = CreateTemporary(target.path, temporary);
  if (fd < 0) return SystemFailure(errno);
  int error = FillTemporary(fd, target, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && !Unchanged(target)) {
    // Something else took the name since it was examined: examine it again.
    const TargetOrFailure again = FindTarget(path);
    if (!again.target) {
      unlink(temporary.c_str());
      return again.failure;
    }
  }
  if (error == 0 && rename(temporary.c_str(), target.path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return SystemFailure(error);
  }
  if (const int folder_error = SyncFolder(FolderOf(target.path)); folder_error != 0) {
    return WriteFailure{std::nullopt, folder_error, true};
  }
  return std::nullopt;
}

}  // namespace plan
