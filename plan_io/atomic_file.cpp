#include "atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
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

// A file its owner made read-only, or that belongs to someone else, is not
// replaced behind its back, though its folder would let it be: refused, as
// an editor that writes in place would fail. Through a link, the file it
// points to. The system lets root write any file, so a file without a write
// permission for anyone is refused by its permissions alone: made
// read-only, it stays so for every user.
std::optional<WriteFailure> UnwritableFile(const std::string& path, mode_t mode) {
  if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Refused(RefusedTarget::kReadOnly);
  if (access(path.c_str(), W_OK) == 0) return std::nullopt;
  return errno == EACCES ? Refused(RefusedTarget::kNotPermitted) : SystemFailure(errno);
}

// The path with every link resolved, or none with errno set.
std::optional<std::string> ResolvedPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

TargetOrFailure FindTarget(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0) {
    if (errno == ENOENT) return {Target{path, std::nullopt}, {}};
    return {std::nullopt, SystemFailure(errno)};
  }
  if (!S_ISLNK(link.st_mode)) {
    if (const auto refusal = RefusalOf(link.st_mode)) return {std::nullopt, Refused(*refusal)};
    if (const auto failure = UnwritableFile(path, link.st_mode)) return {std::nullopt, *failure};
    return {Target{path, link}, {}};
  }
  struct stat pointed {};
  if (stat(path.c_str(), &pointed) != 0) {
    if (errno == ENOENT) return {std::nullopt, Refused(RefusedTarget::kBrokenLink)};
    return {std::nullopt, SystemFailure(errno)};
  }
  if (const auto refusal = RefusalOf(pointed.st_mode)) return {std::nullopt, Refused(*refusal)};
  if (const auto failure = UnwritableFile(path, pointed.st_mode)) return {std::nullopt, *failure};
  const std::optional<std::string> resolved = ResolvedPath(path);
  if (!resolved) return {std::nullopt, SystemFailure(errno)};
  return {Target{*resolved, pointed}, {}};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The start of the name of a part file of the target, ".plan.pdf." beside
// it: hidden, and named after the file it becomes should a crash leave it.
// The name's part is kept short so that a name near the longest allowed
// still leaves room.
std::string PartPrefix(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  constexpr std::size_t kMostNameBytes = 64;
  if (name.size() > kMostNameBytes) {
    std::size_t cut = kMostNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // UTF-8
    name.resize(cut);
  }
  return "." + name + ".";
}

constexpr std::size_t kTagDigits = 8;
constexpr std::string_view kPartSuffix = ".part";

std::string FolderPart(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? "" : target.substr(0, slash + 1);
}

// ".plan.pdf.3f9a0c1e.part": the prefix, eight lower-case hexadecimal digits
// of chance, ".part".
std::string TemporaryName(const std::string& target, std::mt19937& random) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string tag;
  for (std::uint32_t bits = random(), i = 0; i < kTagDigits; ++i, bits >>= 4)
    tag.push_back(kDigits[bits & 0xF]);
  return FolderPart(target) + PartPrefix(target) + tag + std::string(kPartSuffix);
}

// Whether name is one this program gives a part file of the target.
bool IsPartName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTagDigits + kPartSuffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(kPartSuffix)) {
    return false;
  }
  const std::string_view tag = name.substr(prefix.size(), kTagDigits);
  return tag.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Removes the part files of the target that an earlier save left when it
// was killed. A save holds a lock on its part file until it has taken the
// target's name, so a part file that can be locked belongs to no running
// save. Only the user's own regular files of the program's pattern go;
// what cannot be examined or removed stays, and the save goes on.
void RemoveLeftParts(const std::string& target) {
  DIR* entries = opendir(FolderOf(target).c_str());
  if (entries == nullptr) return;
  const int folder_fd = dirfd(entries);
  const std::string prefix = PartPrefix(target);
  while (const dirent* entry = readdir(entries)) {
    if (!IsPartName(entry->d_name, prefix)) continue;
    const int fd =
        openat(folder_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat part {};
    struct stat named {};
    if (fstat(fd, &part) == 0 && S_ISREG(part.st_mode) && part.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(folder_fd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == part.st_dev && named.st_ino == part.st_ino) {
      unlinkat(folder_fd, entry->d_name, 0);
    }
    close(fd);  // only read: nothing of it to lose
  }
  closedir(entries);
}

// Creates the temporary file, readable by the user alone while it is being
// written: O_EXCL never opens an existing file. It is locked at once, so that
// a save of the same target meanwhile takes it for no leftover; a file
// system without locks (some network and FUSE ones) saves as well, and its
// part files are then never taken for leftovers.
int CreateTemporary(const std::string& target, std::string& temporary) {
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryName(target, random);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      if (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return fd;
      // Another save took the new file for a leftover that very moment and
      // removes it: a name of its own again.
      close(fd);
      continue;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// The umask, read without setting it: umask() sets it too, and a thread
// creating a file meanwhile would get the wrong permissions.
mode_t CurrentUmask() {
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    std::array<char, 4096> status{};
    std::size_t size = 0;
    for (;;) {
      const ssize_t got = read(fd, status.data() + size, status.size() - size);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      size += static_cast<std::size_t>(got);
      if (size == status.size()) break;
    }
    close(fd);  // only read
    const std::string_view text(status.data(), size);
    constexpr std::string_view kKey = "\nUmask:\t";
    if (const std::size_t at = text.find(kKey); at != std::string_view::npos) {
      unsigned mask = 0;
      const char* first = text.data() + at + kKey.size();
      const auto [end, error] = std::from_chars(first, text.data() + text.size(), mask, 8);
      if (error == std::errc() && end != first && mask <= 0777) return static_cast<mode_t>(mask);
    }
  }
  const mode_t mask = umask(022);
  umask(mask);
  return mask;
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

// Writes and flushes the temporary file, then gives it the permissions the
// target has (a new file those of the umask); its errno on failure.
int FillTemporary(int fd, const Target& target, std::string_view bytes) {
  if (const int error = WriteAll(fd, bytes); error != 0) return error;
  const mode_t mode = target.existing ? target.existing->st_mode & 07777 : 0666 & ~CurrentUmask();
  if (fchmod(fd, mode) != 0) return errno;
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

std::optional<std::string> FileBehindLink(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return std::nullopt;
  return ResolvedPath(path);
}

std::optional<WriteFailure> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return SystemFailure(ENOENT);
  const TargetOrFailure found = FindTarget(path);
  if (!found.target) return found.failure;
  const Target& target = *found.target;

  RemoveLeftParts(target.path);
  std::string temporary;
  const int fd = CreateTemporary(target.path, temporary);
  if (fd < 0) return SystemFailure(errno);
  // The lock stays with a second descriptor until the file has its name;
  // the first one's close reports what the file system could not write.
  const int lock = dup(fd);
  int error = lock < 0 ? errno : FillTemporary(fd, target, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  const auto unlock = [lock] {
    if (lock >= 0) close(lock);  // written and closed already: nothing to lose
  };
  if (error == 0 && !Unchanged(target)) {
    // Something else took the name since it was examined: examine it again.
    const TargetOrFailure again = FindTarget(path);
    if (!again.target) {
      unlink(temporary.c_str());
      unlock();
      return again.failure;
    }
  }
  if (error == 0 && rename(temporary.c_str(), target.path.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  unlock();
  if (error != 0) return SystemFailure(error);
  if (const int folder_error = SyncFolder(FolderOf(target.path)); folder_error != 0) {
    return WriteFailure{std::nullopt, folder_error, true};
  }
  return std::nullopt;
}

}  // namespace plan
