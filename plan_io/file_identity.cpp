/*
 * Takes a file's device and inode numbers from stat, so whatever makes stat fail gives no
 * identity.
 */
#include "plan_io/file_identity.h"

#include <sys/stat.h>

namespace plan {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uintmax_t>(status.st_dev),
                      static_cast<std::uintmax_t>(status.st_ino)};
}

}  // namespace plan
