#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plan {

// Which file a path names, whatever the spelling: the file system's device
// and inode of what it names, a symbolic link followed. Two paths with the
// same identity are one file, through a hard link, a symbolic link, "./" or
// "..". A plan file is saved whole by a new file taking its name, so its
// identity changes at every save: take it again when it is compared.
struct FileIdentity {
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file at path now; none when nothing is there (or a
// link to nothing) or it cannot be looked at.
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace plan
