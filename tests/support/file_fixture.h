// Files for tests: a fresh temporary directory removed with everything in it, a scoped
// change of the current directory, and whole-file reads and writes.
#pragma once

#include <cstdint>
#include <string>

namespace rod::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of an entry inside, with "/" between.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Makes `directory` the current one until destroyed.
class ChangeDirectory {
 public:
  explicit ChangeDirectory(const std::string& directory);
  ~ChangeDirectory();
  ChangeDirectory(const ChangeDirectory&) = delete;
  ChangeDirectory& operator=(const ChangeDirectory&) = delete;

 private:
  std::string previous_;
};

void WriteFile(const std::string& path, const std::string& bytes);
// Writes `bytes` over the file's bytes from `offset` on, in place.
void PatchFile(const std::string& path, uint64_t offset, const std::string& bytes);
// Makes the file `size` bytes long, the new part a hole; false when the file system refuses.
bool ResizeFile(const std::string& path, uint64_t size);
// The whole file; an empty text when it cannot be read.
std::string ReadFile(const std::string& path);
bool PathExists(const std::string& path);
void MakeDirectory(const std::string& path);

}  // namespace rod::testing
