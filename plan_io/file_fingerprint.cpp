#include "plan_io/file_fingerprint.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "plan_io/descriptor_read.h"

namespace plan {

std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash) {
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= kPrime;
  }
  return hash;
}

FileFingerprint FingerprintOf(std::string_view bytes, const struct stat& status) {
  return {bytes.size(), static_cast<std::int64_t>(status.st_mtim.tv_sec),
          static_cast<std::int64_t>(status.st_mtim.tv_nsec), ContentHash(bytes)};
}

FileFingerprint FingerprintOfWritten(const std::string& path, std::string_view bytes) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) status = {};
  return FingerprintOf(bytes, status);
}

std::optional<FileFingerprint> FingerprintOfFileAt(const std::string& path) {
  // Not waiting on a FIFO put in the file's place, nor making a terminal ours.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<FileFingerprint> fingerprint;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    FileFingerprint read;
    read.hash = kContentHashStart;
    std::array<char, 1 << 16> buffer{};
    long got = 0;
    while ((got = ReadSome(fd, buffer.data(), buffer.size())) > 0) {
      read.size += static_cast<std::uintmax_t>(got);
      read.hash =
          ContentHash(std::string_view(buffer.data(), static_cast<std::size_t>(got)), read.hash);
    }
    // The time after the read, as FingerprintOf takes it.
    if (got == 0 && fstat(fd, &status) == 0) {
      read.modified_seconds = status.st_mtim.tv_sec;
      read.modified_nanoseconds = status.st_mtim.tv_nsec;
      fingerprint = read;
    }
  }
  // Only read: a failed close loses nothing of it.
  close(fd);
  return fingerprint;
}

}  // namespace plan
