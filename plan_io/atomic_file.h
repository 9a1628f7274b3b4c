#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plan {

// What the name to be written names today, when it is something a save must
// not replace: only a new name, or a regular file the user may write or a
// link to one, is written. kReadOnly is a file without a write permission
// for anyone; kNotPermitted one the user may not write though someone may
// (someone else's).
enum class RefusedTarget {
  kFolder,
  kDevice,
  kPipe,
  kSocket,
  kBrokenLink,
  kReadOnly,
  kNotPermitted,
  kOther
};

// Why a file was not written. Either the name was refused (refused is set,
// error is 0), or a system call failed with errno error.
struct WriteFailure {
  std::optional<RefusedTarget> refused;
  int error = 0;
  // The new file did take the name; only flushing its folder to the disk
  // failed, so the save may not survive a crash.
  bool replaced = false;

  friend bool operator==(const WriteFailure&, const WriteFailure&) = default;
};

// Writes bytes as the whole content of the file at path, or not at all.
// The bytes go to a new file beside it (".NAME.XXXXXXXX.part", readable by
// the user alone while it is written), are flushed to the disk, and the new
// file then takes the old one's name in one step, so that a failure at any
// point (a full disk after part of the bytes, an I/O error, a crash) leaves
// the old file as it was. A failure removes the part file; a crash or a kill
// leaves it, and the next save of the same name removes it (only a part
// file of this pattern, the user's own, that no running save holds). A
// short write is retried for the rest; a write that then fails fails the
// whole save.
//
// A new file gets the permissions the user's umask allows (0666 less the
// umask); a replaced file keeps its own. A link to a regular file (or to a
// link to one, however many) replaces the file it points to and stays a
// link. A folder, a device, a named pipe, a socket or a dangling link is
// refused and left untouched, and so is a file the user may not write
// (kNotPermitted) or that no one may (kReadOnly, root too), directly or
// through a link, though the folder would let it be replaced.
std::optional<WriteFailure> WriteFileAtomically(const std::string& path, std::string_view bytes);

// When path is a link that leads to something (through any number of
// links), the full path of what it leads to, which a save of path would
// replace; otherwise none: a save writes path itself, or nothing.
std::optional<std::string> FileBehindLink(const std::string& path);

}  // namespace plan
