#pragma once

#include <unistd.h>

#include <cstddef>
#include <string_view>

namespace plan::testing {

// Writes bytes to fd, the program's standard input in a test or benchmark;
// false once a write fails (EPIPE: the program left without reading them all).
inline bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = write(fd, bytes.data(), bytes.size());
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

}  // namespace plan::testing
