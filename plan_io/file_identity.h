#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plan {

// Which file a path names, as the file system tells files apart: its device
// and inode. Two paths are the same file when their identities are equal,
// whether one is a hard link, a symbolic link or another spelling of the
// other.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path, following symbolic links; none when
// there is no such file or it cannot be reached.
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace plan
