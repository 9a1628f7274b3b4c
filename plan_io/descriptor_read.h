#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "plan_io/read_failure.h"

namespace plan {

// Reads up to size bytes from the descriptor: again after a signal, and
// after waiting when the descriptor does not block and has nothing yet.
// Returns the bytes read, 0 at the end, or -1 with errno set.
long ReadSome(int fd, char* buffer, std::size_t size);

// Why reading from or writing to fd failed with error, in the user's words:
// a stream open the other way round is said to be so, not "closed".
std::string StreamFailureReason(int fd, int error);

// Reads fd to its end, when it holds at most most bytes. More is refused
// whole as kTooLarge (count: the bytes it holds, as far as they are known;
// most: the bound), never cut at the bound: a file that grew after its size
// was taken is not read as its first bytes. A failed read is kUnreadable.
std::variant<std::string, ReadFailure> ReadAtMost(int fd, std::size_t most);

// Why a file could not be opened with error: missing, or unreadable and why.
ReadFailure OpenFailure(int error);

}  // namespace plan
