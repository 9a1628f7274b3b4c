#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace plan::testing {

// A call by which a save makes its file durable or gives it its name: a sync
// (fsync or fdatasync) of what the descriptor names, or a rename.
struct FileCall {
  enum class Kind { kSync, kRename };
  Kind kind = Kind::kSync;
  std::string path;  // what was synced; the old name of a rename
  std::string to;    // the new name of a rename

  friend bool operator==(const FileCall&, const FileCall&) = default;
};
void PrintTo(const FileCall& call, std::ostream* out);

// What the test does with a call before it runs: 0 lets it run, an errno
// fails it with that error and nothing done. The test may change the folder
// meanwhile: the watched code waits in the call.
using FileCallAnswer = std::function<int(const FileCall&)>;

struct WatchedWork {
  // Set when calls cannot be watched here (no seccomp): the work did not run.
  std::string why_not;
  // Set when watching failed part-way: the later calls ran unwatched.
  std::string error;
  // Every sync and rename the work made, in order.
  std::vector<FileCall> calls;
};

// Runs work on a thread of its own that a seccomp filter stops at each sync
// and rename until this thread has recorded and answered the call, so that a
// test sees in order what reached the disk and may fail a call, or change
// the folder between two of them, exactly there: no timing, and no library
// swapped under the program.
WatchedWork WatchFileCalls(const std::function<void()>& work, const FileCallAnswer& answer = {});

}  // namespace plan::testing
