/*
 * Mounts a tmpfs of a chosen size so that running out of space can be provoked with little data.
 * The constructor stops at the first step that fails and records the reason, leaving the object
 * unmounted instead of throwing. FillUp and FileContent work on plain paths and share no state
 * with the mount.
 */
#include "tiny_file_system.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace plan::testing {

TinyFileSystem::TinyFileSystem(const std::string& parent_folder, std::size_t bytes)
    : path_(parent_folder + "/tiny") {
  // A folder left from an earlier run is reused.
  if (mkdir(path_.c_str(), 0700) != 0 && errno != EEXIST) {
    why_not_ = "cannot make " + path_ + ": " + std::strerror(errno);
    return;
  }
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why_not_ = std::string("mounting a tmpfs needs root or a user namespace (unshare -rm): ") +
               std::strerror(errno);
    return;
  }
  mounted_ = true;
}

TinyFileSystem::~TinyFileSystem() {
  // A lazy detach succeeds even while a file inside is open; rmdir needs the mount gone first.
  if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  rmdir(path_.c_str());
}

bool FillUp(const std::string& folder) {
  const std::string filler = folder + "/filler";
  const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string block(4096, 'f');
  bool full = false;
  // Stops after 100000 blocks of 4096 bytes, about 410 MB, on a larger disk.
  for (int i = 0; i < 100000 && !full; ++i) {
    const ssize_t written = write(fd, block.data(), block.size());
    full = written < 0 && errno == ENOSPC;
    if (written < 0 && !full) break;
  }
  return close(fd) == 0 && full;
}

std::string FileContent(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace plan::testing
