#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plan {

// What a file held when the program last read or wrote it: its size, its
// modification time to the nanosecond and a hash of its bytes. A file whose
// fingerprint is another since was changed by someone else (another run,
// another program, a copy put in its place), even within one tick of the
// file system's clock, and saving over it would lose that change.
struct FileFingerprint {
  std::uintmax_t size = 0;
  std::int64_t modified_seconds = 0;
  std::int64_t modified_nanoseconds = 0;
  std::uint64_t hash = 0;

  friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

// The 64-bit FNV-1a hash of bytes, going on from the hash of the bytes
// before them: not for secrets, only to tell one content from another.
inline constexpr std::uint64_t kContentHashStart = 14695981039346656037ULL;
std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash = kContentHashStart);

// The fingerprint of bytes just read from or written to a file, with the
// file's status taken after the read or write: a change made while it was
// read then shows as a modification time of another content.
FileFingerprint FingerprintOf(std::string_view bytes, const struct stat& status);

// The fingerprint of bytes just written whole to the file at path, with its
// status taken now. A status that cannot be taken leaves a fingerprint no
// file has: a later comparison tells a change rather than miss one.
FileFingerprint FingerprintOfWritten(const std::string& path, std::string_view bytes);

// The fingerprint of the file at path as it is now, read to its end; none
// when no regular file can be read there (gone, say).
std::optional<FileFingerprint> FingerprintOfFileAt(const std::string& path);

}  // namespace plan
