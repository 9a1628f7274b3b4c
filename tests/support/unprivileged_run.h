#pragma once

#include <functional>
#include <string>

namespace plan::testing {

struct UnprivilegedRun {
  std::string output;   // what the work returned
  std::string why_not;  // set when no user without privileges can be had here: the work did not run
  std::string error;    // set when the child process failed otherwise
};

// Runs work in a child process as a user without privileges and hands back
// what it returned, for a test of what a file's permissions refuse: as
// nobody when the test runs as root, who may read and write every file
// whatever its permissions, else as the test's own user. Whatever the work
// touches must be open to nobody (a folder of mode 0777 or 0755).
UnprivilegedRun RunUnprivileged(const std::function<std::string()>& work);

}  // namespace plan::testing
