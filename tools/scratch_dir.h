// Scratch space for the tests, the benchmarks and the tools: a directory of their own under
// the system's temporary directory, and a scoped change of the current directory into it.
// mkdtemp makes the directory with a name no other program holds (on Windows, which has no
// mkdtemp, a directory is made under random names until one did not exist), so removing it,
// with everything in it, when it is destroyed can never remove what another program made.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace rod {

class ScratchDir {
 public:
  // The name is the stem, a dash and six characters mkdtemp chooses. Throws
  // std::runtime_error when no directory can be made.
  explicit ScratchDir(const std::string& stem = "rodededa") {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
#ifdef _WIN32
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      for (size_t i = pattern.size() - 6; i < pattern.size(); ++i) {
        pattern[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
      }
      std::error_code error;
      if (std::filesystem::create_directory(pattern, error)) path_ = pattern;
    }
    if (path_.empty()) throw std::runtime_error("cannot make a directory " + pattern);
#else
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a directory " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
#endif
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of an entry inside, with "/" between.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Makes `directory` the current one until destroyed, then goes back to where it was.
class ChangeDirectory {
 public:
  explicit ChangeDirectory(const std::string& directory)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~ChangeDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  ChangeDirectory(const ChangeDirectory&) = delete;
  ChangeDirectory& operator=(const ChangeDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace rod
