#pragma once

#include <cstddef>
#include <string>

namespace plan::testing {

// A tmpfs of a few kilobytes mounted on a new folder, to see how a save
// behaves when the disk fills up part-way. Mounting needs root or a user
// namespace (the tests run under scripts/in-mount-namespace.sh, which
// provides one where it can, so nothing stays mounted after a crash).
class TinyFileSystem {
 public:
  TinyFileSystem(const std::string& parent_folder, std::size_t bytes);
  ~TinyFileSystem();
  TinyFileSystem(const TinyFileSystem&) = delete;
  TinyFileSystem& operator=(const TinyFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  // Why it could not be mounted, for the message of a skipped test.
  const std::string& WhyNot() const { return why_not_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool mounted_ = false;
  std::string why_not_;
};

// Writes a file in folder until the disk is full, so that the next write
// fails at its first byte. False if the disk never filled up.
bool FillUp(const std::string& folder);

// The whole content of a file; empty when it cannot be read.
std::string FileContent(const std::string& path);

}  // namespace plan::testing
